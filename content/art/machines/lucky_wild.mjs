// LuckyWild's built-in art: its jungle-green scene with the tiger at the sides, the racing-light
// bulb, and the lock a held reel wears during a wild respin (a glowing outline and a "HELD" plate).
// The symbols, frame sheet, halos, tips and black frame come with the machine's package.

import { doc, path, roundRectPath, uid } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { bulb, bokeh } from '../kit/icons.mjs';
import { raised } from '../kit/panel.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sheetPicture } from './_bonus_symbols.mjs';
import { paytablePages, machineFile } from './_machine_paytable.mjs';
import { bodies } from './_lucky_wild.mjs';

function scenery(w, h) {
    const glitter = bokeh(w, h, { count: 50, seed: 61, color: '#c8ffd8', minR: 2, maxR: 7, opacity: 0.5 });
    const clovers = [[0.05, 0.2, 70], [0.11, 0.62, 56], [0.9, 0.18, 80], [0.86, 0.6, 60], [0.95, 0.42, 44]]
        .map(([x, y, size]) => emoji('four-leaf-clover', w * x, h * y, size)).join('');
    return glitter + clovers + emoji('tiger', -30, h * 0.55, 300) + emoji('tiger-face', w - 250, h * 0.58, 240);
}

const background = () => sceneBackground({
    top: '#02261c', mid: '#0b6b4e', bottom: '#021a12', glow: '#3dffa0', seed: 67,
    rays: { count: 24, opacity: 0.1 }, scenery: scenery(1600, 720),
});

function heldGlow(w = 300, h = 440) {
    const blur = uid('held');
    return doc(w, h, `<defs><filter id="${blur}" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="8"/></filter></defs>` +
        path(roundRectPath(18, 18, w - 36, h - 36, 18), { fill: 'none', stroke: '#7dff9d', 'stroke-width': 18, filter: `url(#${blur})` }) +
        path(roundRectPath(22, 22, w - 44, h - 44, 14), { fill: 'none', stroke: '#eaffd0', 'stroke-width': 4 }));
}

export default [
    ...paytablePages('游戏界面/paytable/LuckyWild', { title: 'LUCKY WILD', tone: 'green', machine: machineFile('LuckyWild'), picture: sheetPicture(bodies) }),
    { path: 'machines/lucky_wild/background', scale: 1, ...background() },
    { path: 'fire_cannon/LuckyWild/logo', width: 620, height: 120, svg: doc(620, 120, glyphText('LUCKY WILD', 310, 62, { font: FONTS.slab, size: 72, fill: 'green', rim: 'gold' })) },
    { path: 'fire_cannon/LuckyWild/bulb', width: 40, height: 40, svg: doc(40, 40, bulb(0, 0, 40, true)) },
    { path: 'fire_cannon/LuckyWild/held_glow', width: 300, height: 440, scale: 1, svg: heldGlow() },
    { path: 'fire_cannon/LuckyWild/held_plate', ...raised({ w: 150, h: 52, r: 20, tone: 'green' }) },
];
