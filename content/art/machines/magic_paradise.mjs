// Magic paradise: the symbols, the reel backing and the scenery of the classic machine.
// Symbols are listed by id (the folder lists "icon0".."icon11" in numeric order), 170 units square,
// their pictures filling about 85 % of the cell as on every machine.

import { doc, defs, radialGradient, vGradient, rect, roundRectPath, path, uid } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { gem } from '../kit/gems.mjs';
import { glyphText } from '../kit/text.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { bokeh, sparkle, glowBlob } from '../kit/icons.mjs';
import { classicPaytable } from './_classic.mjs';

const S = 170;
const folder = 'icons/magic_paradise';

const symbol = (id, body) => ({ path: `${folder}/icon${id}`, width: S, height: S, svg: doc(S, S, body) });

// A picture with a soft halo behind it, so it reads on the dark reels.
const pictured = (name, halo, size = 0.8, y = 0.08) =>
    glowBlob(S * 0.1, S * 0.1, S * 0.8, halo) + emoji(name, S * (1 - size) / 2, S * y, S * size);

// A card letter in a tone, as the lower symbols are drawn on most machines.
const letter = (text, fill) => glyphText(text, S / 2, S * 0.5, { size: 118, fill, rim: 'gold' });

// The wild: the wand over a purple glow with its word across the bottom.
const wild = (mark) =>
    glowBlob(0, 0, S, '#c77dff') +
    emoji('magic-wand', S * 0.14, S * 0.02, S * 0.72) +
    sparkle(S * 0.08, S * 0.1, S * 0.2) + sparkle(S * 0.72, S * 0.06, S * 0.16) +
    glyphText('WILD', S / 2, S * 0.8, { size: 50, fill: 'red', rim: 'gold' }) +
    (mark ? glyphText(mark, S * 0.8, S * 0.3, { size: 44, fill: 'gold' }) : '');

const bodies = [
    wild(''),
    pictured('unicorn', '#ff9de6'),
    pictured('dragon', '#7dffb0'),
    pictured('owl', '#ffd27d'),
    glowBlob(S * 0.1, S * 0.1, S * 0.8, '#b57dff') + gem(S * 0.12, S * 0.12, S * 0.76, { cut: 'brilliant', tone: 'purple' }),
    pictured('crown', '#ffe27d', 0.78, 0.1),
    letter('A', 'red'),
    letter('K', 'purple'),
    letter('Q', 'green'),
    glowBlob(0, 0, S, '#7dd8ff') + emoji('crystal-ball', S * 0.16, S * 0.02, S * 0.68) +
        glyphText('SCATTER', S / 2, S * 0.82, { size: 34, fill: 'pink', rim: 'gold' }),
    wild('x2'),
    wild('x3'),
];
const symbols = bodies.map((body, id) => symbol(id, body));

// One reel's backing: a deep violet column, lighter in the middle row where the eye rests.
function reelBacking() {
    const w = 170;
    const h = 400;
    const g = uid('reel');
    const shine = uid('shine');
    const body = defs(vGradient(g, [[0, '#1b0a3d'], [0.5, '#2f1466'], [1, '#1b0a3d']]) +
        radialGradient(shine, [[0, '#8f5cff', 0.28], [1, '#8f5cff', 0]], { cx: 0.5, cy: 0.5, r: 0.6 })) +
        path(roundRectPath(2, 2, w - 4, h - 4, 10), { fill: `url(#${g})` }) +
        rect(2, 2, w - 4, h - 4, { fill: `url(#${shine})` }) +
        path(roundRectPath(2, 2, w - 4, h - 4, 10), { fill: 'none', stroke: '#0d0420', 'stroke-width': 3 });
    return { width: w, height: h, svg: doc(w, h, body) };
}

// Night sky over enchanted hills, stars and drifting sparkles.
function scenery(w, h) {
    const hill = uid('hill');
    const stars = bokeh(w, h * 0.6, { count: 60, seed: 11, color: '#fff2b3', minR: 1.5, maxR: 4, opacity: 0.8 });
    const hills = defs(vGradient(hill, [[0, '#3d1a78'], [1, '#12052b']])) +
        path(`M0 ${h}L0 ${h * 0.78}Q${w * 0.15} ${h * 0.66} ${w * 0.3} ${h * 0.76}T${w * 0.6} ${h * 0.74}T${w} ${h * 0.72}L${w} ${h}Z`,
            { fill: `url(#${hill})`, opacity: 0.9 });
    const twinkles = [[0.06, 0.2], [0.93, 0.18], [0.12, 0.6], [0.88, 0.62], [0.04, 0.42], [0.96, 0.45]]
        .map(([x, y], i) => sparkle(w * x - 14, h * y - 14, 28 + (i % 3) * 8)).join('');
    const moons = emoji('crystal-ball', w * 0.03, h * 0.66, 110) + emoji('crystal-ball', w * 0.9, h * 0.66, 110);
    return stars + hills + twinkles + moons;
}

const background = () => sceneBackground({
    top: '#14063a', mid: '#3b137a', bottom: '#12052b', glow: '#b04cff', seed: 21,
    scenery: scenery(1600, 720),
});

export default [
    ...symbols,
    ...classicPaytable(2, bodies),
    { path: '游戏界面/machines/magic_paradise/reel', ...reelBacking() },
    { path: 'machines/magic_paradise/background', scale: 1, ...background() },
];
