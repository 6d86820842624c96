// HotSeven: a blazing red cabinet of sevens. The symbols (by id: the ghost, red, blue and yellow
// sevens, the cherry, the scatter flame and the any-seven), their blurred roll forms, the frame
// sheet (the marquee frame and the three reel backings), the halos, the side bulbs, the logo and
// the lucky wheel, whose segments show the multipliers of the shipped machine file.

import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { doc, defs, vGradient, radialGradient, path, rect, circle, uid, num } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { seven } from '../kit/gems.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { bulb, glowBlob, sparkle, rayFan } from '../kit/icons.mjs';
import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { machinePieces } from './_machine_frame.mjs';
import { paytablePages } from './_machine_paytable.mjs';

const machine = JSON.parse(readFileSync(fileURLToPath(new URL('../../data/json/HotSeven.json', import.meta.url)), 'utf8'));
const multipliers = machine.luckyWheelMultiplier[0];

const S = 200;
const symbolFolder = 'fire_cannon/HotSeven/symbol';

// A vertical blur for the roll forms.
const rollBlur = (body) => {
    const f = uid('roll');
    return `<defs><filter id="${f}" x="-20%" y="-40%" width="140%" height="180%"><feGaussianBlur stdDeviation="0 9"/></filter></defs>` +
        `<g filter="url(#${f})" opacity="0.92">${body}</g>`;
};

const flameSeven = (tone, halo) => glowBlob(S * 0.05, S * 0.05, S * 0.9, halo) + seven(S * 0.1, S * 0.08, S * 0.8, { tone });

const cherry = () => glowBlob(S * 0.1, S * 0.1, S * 0.8, '#ff6b7a') + emoji('cherries', S * 0.12, S * 0.1, S * 0.76);

const scatter = () => glowBlob(0, 0, S, '#ffb347') + emoji('fire', S * 0.16, S * 0.02, S * 0.66) +
    sparkle(S * 0.06, S * 0.12, S * 0.2) + sparkle(S * 0.76, S * 0.1, S * 0.16) +
    glyphText('SCATTER', S / 2, S * 0.82, { size: 40, fill: 'orange', rim: 'gold' });

const anySeven = () => glowBlob(S * 0.05, S * 0.05, S * 0.9, '#d28cff') + seven(S * 0.1, S * 0.08, S * 0.8, { tone: 'purple' });

const bodies = [
    () => '',
    () => flameSeven('red', '#ff5a3c'),
    () => flameSeven('blue', '#5ab8ff'),
    () => flameSeven('gold', '#ffe066'),
    cherry,
    scatter,
    anySeven,
];

// The reels show their tiles half as large again, so the pictures keep a margin in their cell.
const inset = (body) => `<g transform="translate(${S * 0.17} ${S * 0.17}) scale(0.66)">${body}</g>`;

const symbols = bodies.flatMap((body, id) => [
    { path: `${symbolFolder}/${id}`, width: S, height: S, svg: doc(S, S, inset(body())) },
    { path: `${symbolFolder}_blur/${id}`, width: S, height: S, svg: doc(S, S, id === 0 ? '' : rollBlur(inset(body()))) },
]);

function scenery(w, h) {
    return emoji('fire', -10, h * 0.48, 300) + emoji('fire', w - 290, h * 0.48, 300) +
        emoji('fire', w * 0.1, h * 0.68, 150) + emoji('fire', w * 0.82, h * 0.68, 150);
}

const background = () => sceneBackground({
    top: '#5c0412', mid: '#b0101e', bottom: '#3a020c', glow: '#ff5a2a', seed: 77,
    rays: { count: 24, opacity: 0.12 }, scenery: scenery(1600, 720),
});

// The lucky wheel: 20 segments, segment i at 18 i degrees clockwise from the top, each with its
// multiplier.
function wheelFace(size = 500) {
    return doc(size, size, wheelFaceBody(size));
}

function wheelFaceBody(size) {
    const c = size / 2;
    const r = c - 6;
    const colors = ['#d0142c', '#ffb020', '#2a62d8', '#8e2bd8'];
    let body = '';
    for (let i = 0; i < 20; i += 1) {
        const a0 = (i * 18 - 9 - 90) * Math.PI / 180;
        const a1 = (i * 18 + 9 - 90) * Math.PI / 180;
        const d = `M${num(c)} ${num(c)}L${num(c + r * Math.cos(a0))} ${num(c + r * Math.sin(a0))}` +
            `A${num(r)} ${num(r)} 0 0 1 ${num(c + r * Math.cos(a1))} ${num(c + r * Math.sin(a1))}Z`;
        body += path(d, { fill: colors[i % colors.length], stroke: '#fff2b0', 'stroke-width': 2 });
        // The labels run along their segment's middle, so each has the segment's length to itself
        // rather than its narrow width: outwards on the right half, inwards on the left, so that
        // none reads upside down.
        const label = `x${multipliers[i] ?? ''}`;
        const ly = c - r * 0.62;
        const along = i * 18 > 180 ? 90 : -90;
        body += `<g transform="rotate(${i * 18} ${num(c)} ${num(c)}) rotate(${along} ${num(c)} ${num(ly)})">` +
            glyphText(label, c, ly, { size: size * (label.length > 3 ? 0.078 : 0.09), fill: 'white', rim: 'gold' }) + '</g>';
    }
    const hub = uid('hub');
    return defs(vGradient(hub, GOLD_STOPS)) + body +
        circle(c, c, r * 0.2, { fill: `url(#${hub})`, stroke: GOLD_EDGE, 'stroke-width': 3 }) +
        glyphText('7', c, c, { font: FONTS.slab, size: size * 0.128, fill: 'red', rim: 'gold' });
}

function wheelRim(size = 560) {
    const c = size / 2;
    const gold = uid('gold');
    let bulbs = '';
    for (let i = 0; i < 24; i += 1) {
        const a = i * 15 * Math.PI / 180;
        bulbs += bulb(c + (c - 16) * Math.cos(a) - 10, c + (c - 16) * Math.sin(a) - 10, 20, i % 2 === 0);
    }
    return doc(size, size, defs(vGradient(gold, GOLD_STOPS)) +
        circle(c, c, c - 2, { fill: `url(#${gold})`, stroke: GOLD_EDGE, 'stroke-width': 3 }) +
        circle(c, c, c - 30, { fill: '#3a020c' }) + bulbs);
}

function pointer(w = 80, h = 100) {
    const gold = uid('gold');
    return doc(w, h, defs(vGradient(gold, GOLD_STOPS)) +
        path(`M8 8L${w - 8} 8L${w / 2} ${h - 6}Z`, { fill: `url(#${gold})`, stroke: GOLD_EDGE, 'stroke-width': 3, 'stroke-linejoin': 'round' }) +
        circle(w / 2, 26, 10, { fill: '#d0142c', stroke: '#fff2b0', 'stroke-width': 2 }));
}

function ball(color) {
    const g = uid('ball');
    return doc(40, 40, defs(radialGradient(g, [[0, '#ffffff'], [0.35, color], [1, '#2a0000']], { cx: 0.35, cy: 0.3 })) +
        circle(20, 20, 17, { fill: `url(#${g})` }));
}

function select(w = 150, h = 260) {
    const g = uid('sel');
    return doc(w, h, defs(vGradient(g, [[0, '#fff6a0', 0.95], [1, '#ffb000', 0.2]])) +
        path(`M4 4L${w - 4} 4L${w / 2} ${h - 4}Z`, { fill: `url(#${g})` }));
}

function arrow(w = 40, h = 30) {
    return doc(w, h, path(`M4 4L${w / 2} ${h - 4}L${w - 4} 4`, { fill: 'none', stroke: '#ffd64a', 'stroke-width': 7, 'stroke-linecap': 'round', 'stroke-linejoin': 'round' }));
}

const wheelDir = 'fire_cannon/HotSeven/wheel';

// A symbol of the file as the paytable shows it: the reels' pictures, and for the any-seven the
// three sevens under "ANY".
function symbolPicture(id, x, y, size) {
    const body = id === 6
        ? ['red', 'blue', 'gold'].map((tone, k) => seven(S * (0.02 + k * 0.3), S * 0.3, S * 0.36, { tone })).join('') +
            glyphText('ANY', S / 2, S * 0.18, { size: 56, fill: 'gold', rim: 'gold' })
        : bodies[id]();
    return `<g transform="translate(${num(x)} ${num(y)}) scale(${num(size / S)})">${body}</g>`;
}

// The feature in pictures: three scatters spin the wheel, which pays its multiplier times the
// total bet.
function featurePage() {
    const wheel = 300;
    const low = Math.min(...multipliers), high = Math.max(...multipliers);
    let body = '';
    [0, 1, 2].forEach((k) => { body += symbolPicture(5, 60 + k * 130, 170, 140); });
    body += glyphText('>', 480, 240, { size: 70, fill: 'gold' });
    body += `<g transform="translate(540 90)">${circle(wheel / 2, wheel / 2, wheel / 2 + 10, { fill: 'url(#ptGold)', stroke: GOLD_EDGE, 'stroke-width': 3 })}${wheelFaceBody(wheel)}</g>`;
    body += glyphText(`x${low} - x${high}`, 690, 440, { size: 50, fill: 'gold', rim: 'gold' });
    return body;
}

export default [
    ...paytablePages('游戏界面/paytable/HotSeven', { title: 'HOT SEVEN', tone: 'red', machine, picture: symbolPicture, feature: featurePage() }),
    ...symbols,
    { path: 'fire_cannon/HotSeven/logo', width: 620, height: 120, svg: doc(620, 120, glyphText('HOT SEVEN', 310, 62, { font: FONTS.slab, size: 86, fill: 'orange', rim: 'gold' })) },
    { path: 'machines/hot_seven/background', scale: 1, ...background() },
    ...machinePieces('hot_seven', {
        body: [[0, '#ff6a4d'], [0.5, '#c8102e'], [1, '#6d0a1c']],
        column: [[0, '#b9b2c4'], [0.22, '#f4f2f7'], [0.5, '#ffffff'], [0.78, '#f4f2f7'], [1, '#b9b2c4']],
        haloColour: '#ffcc33', bigHaloColour: '#ff8a1f',
    }),
    { path: 'machines/hot_seven/bulb', width: 40, height: 40, svg: doc(40, 40, bulb(0, 0, 40, true)) },
    { path: `${wheelDir}/title`, width: 620, height: 110, svg: doc(620, 110, glyphText('LUCKY WHEEL', 310, 56, { font: FONTS.slab, size: 66, fill: 'gold', rim: 'gold' })) },
    { path: `${wheelDir}/face`, width: 500, height: 500, scale: 1, svg: wheelFace() },
    { path: `${wheelDir}/rim`, width: 560, height: 560, scale: 1, svg: wheelRim() },
    { path: `${wheelDir}/shadow`, width: 500, height: 500, scale: 1, svg: doc(500, 500, circle(250, 250, 244, { fill: '#000000', opacity: 0.5 })) },
    { path: `${wheelDir}/pointer`, width: 80, height: 100, svg: pointer() },
    { path: `${wheelDir}/ball`, width: 40, height: 40, svg: ball('#ff3030') },
    { path: `${wheelDir}/ball_blue`, width: 40, height: 40, svg: ball('#3a8cff') },
    { path: `${wheelDir}/select`, width: 150, height: 260, svg: select() },
    { path: `${wheelDir}/arrow`, width: 40, height: 30, svg: arrow() },
];
