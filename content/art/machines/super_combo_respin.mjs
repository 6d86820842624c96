// SuperComboRespin: a neon purple cabinet where every win starts a respin chain with a rising
// multiplier. The symbols (by id: the blank, the wild star, red and blue sevens, triple, double and
// single bars, the cherries, and the "any seven" and "any bar" pictures of the paytable), the frame
// sheet (the frame, the three reel backings, a spare, and the three glowing respin backings), two
// halo sets with two big halos, the multiplier bar, the tips, the chain's banner, the count-up's
// well and the glow that rolls over the reels during a respin.

import { doc, defs, vGradient, radialGradient, path, roundRectPath, rect, uid } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { seven, bar } from '../kit/gems.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { sparkle, star, bokeh } from '../kit/icons.mjs';
import { raised, well } from '../kit/panel.mjs';
import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { CELL as S, halo, sheets, sheetPicture } from './_bonus_symbols.mjs';
import { paytablePages, machineFile } from './_machine_paytable.mjs';
import { glowFrame, machinePieces } from './_machine_frame.mjs';

const folder = 'fire_cannon/SuperComboRespin';
const machine = (p) => `machines/super_combo_respin/${p}`;

const wild = () => halo('#ffe14a', 0.98) + star(S * 0.14, S * 0.04, S * 0.72) + sparkle(S * 0.74, S * 0.06, S * 0.2) +
    glyphText('WILD', S / 2, S * 0.8, { size: 44, fill: 'purple', rim: 'gold' });
const aSeven = (tone, light) => halo(light) + seven(S * 0.1, S * 0.08, S * 0.8, { tone });
const bars = (tone, count, light) => halo(light, 0.8) + bar(S * 0.08, S * 0.08, S * 0.84, { tone, count });
const cherry = () => halo('#ff8a8a', 0.8) + emoji('cherries', S * 0.1, S * 0.08, S * 0.8);
const anyOf = (body) => body + glyphText('ANY', S / 2, S * 0.86, { size: 36, fill: 'gold' });

const bodies = [
    '',
    wild(),
    aSeven('red', '#ff7d7d'),
    aSeven('blue', '#7db8ff'),
    bars('purple', 3, '#e39dff'),
    bars('gold', 2, '#ffe08a'),
    bars('blue', 1, '#9dc0ff'),
    cherry(),
    anyOf(halo('#d28cff') + seven(S * 0.16, S * 0.04, S * 0.64, { tone: 'purple' })),
    anyOf(halo('#ffd27d', 0.9) + bar(S * 0.12, S * 0.1, S * 0.76, { tone: 'purple', count: 1 })),
];
const symbols = sheets(`${folder}/symbols`, bodies);

// A reel's glowing respin backing: the column lit violet and gold from within.
function respinBacking(w = 288, h = 423) {
    const g = uid('respin');
    const rim = uid('rim');
    return doc(w, h, defs(vGradient(g, [[0, '#6a1bb0'], [0.3, '#d9a8ff'], [0.5, '#fff4ff'], [0.7, '#d9a8ff'], [1, '#6a1bb0']]) +
        vGradient(rim, GOLD_STOPS)) +
        path(roundRectPath(1, 1, w - 2, h - 2, 8), { fill: `url(#${rim})` }) +
        path(roundRectPath(6, 6, w - 12, h - 12, 6), { fill: `url(#${g})` }) +
        sparkle(w * 0.08, h * 0.05, 30) + sparkle(w * 0.78, h * 0.86, 26));
}

// The multiplier bar's plaque and its icons.
function plaque(w, h) {
    const body = uid('plaque');
    const rim = uid('rim');
    return doc(w, h, defs(vGradient(body, [[0, '#3b0a6e'], [0.5, '#22043f'], [1, '#12011f']]) + vGradient(rim, GOLD_STOPS)) +
        path(roundRectPath(2, 2, w - 4, h - 4, h / 2 - 2), { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
        path(roundRectPath(8, 8, w - 16, h - 16, h / 2 - 8), { fill: `url(#${body})` }));
}

const multiplierIcon = (k) => doc(96, 64, glyphText(`x${k}`, 48, 34, { font: FONTS.slab, size: 52, fill: 'gold', rim: 'gold' }));

function iconBackground(w = 100, h = 84) {
    const g = uid('lit');
    return doc(w, h, defs(radialGradient(g, [[0, '#ffffff', 1], [0.5, '#ffffff', 0.6], [1, '#ffffff', 0]])) +
        rect(0, 0, w, h, { fill: `url(#${g})` }));
}

const arrow = () => doc(12, 20, path('M2 2L10 10L2 18', { fill: 'none', stroke: '#ffd64a', 'stroke-width': 4, 'stroke-linecap': 'round', 'stroke-linejoin': 'round' }));

function banner(w = 640, h = 170) {
    // The words sit on the plaque, so it is drawn whole rather than nine-sliced.
    const { slice, ...panel } = raised({ w, h, r: 40, tone: 'purple' });
    return { ...panel,
        svg: panel.svg.replace('</svg>', `${glyphText('RESPIN!', w / 2, h / 2, { font: FONTS.slab, size: 104, fill: 'gold', rim: 'gold' })}</svg>`) };
}

// One frame of the glow rolling over the reels: a bright band at position t across the window.
function rollingGlow(t, w = 940, h = 340) {
    const g = uid('band');
    const x = -200 + (w + 400) * t;
    return doc(w, h, defs(`<linearGradient id="${g}" x1="0" y1="0" x2="1" y2="0">` +
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.5" stop-color="#f6d8ff" stop-opacity="0.55"/>' +
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>') +
        `<g transform="skewX(-18)">${rect(x, 0, 200, h, { fill: `url(#${g})` })}</g>`);
}

function scenery(w, h) {
    const glitter = bokeh(w, h, { count: 50, seed: 41, color: '#f0c8ff', minR: 2, maxR: 7, opacity: 0.5 });
    const stars = [[0.04, 0.18, 80], [0.1, 0.6, 60], [0.9, 0.2, 90], [0.86, 0.62, 64], [0.96, 0.42, 44]]
        .map(([x, y, size]) => star(w * x, h * y, size)).join('');
    return glitter + stars + emoji('slot-machine', -20, h * 0.56, 280) + emoji('slot-machine', w - 260, h * 0.56, 280);
}

const background = () => sceneBackground({
    top: '#1a0236', mid: '#4b0d86', bottom: '#12011f', glow: '#c25bff', seed: 53,
    rays: { count: 26, opacity: 0.12 }, scenery: scenery(1600, 720),
});

export default [
    ...paytablePages('游戏界面/paytable/SuperComboRespin', { title: 'SUPER COMBO RESPIN', tone: 'purple', machine: machineFile('SuperComboRespin'), picture: sheetPicture(bodies) }),
    ...symbols,
    { path: machine('background'), scale: 1, ...background() },
    ...machinePieces('super_combo_respin', {
        body: [[0, '#c77dff'], [0.5, '#6a1bb0'], [1, '#2a0650']],
        column: [[0, '#c4b2d9'], [0.22, '#f5f0fb'], [0.5, '#ffffff'], [0.78, '#f5f0fb'], [1, '#c4b2d9']],
        haloColour: '#ffd64a', bigHaloColour: '#ffd64a',
    }),
    { path: machine('frame/4'), width: 620, height: 120, svg: doc(620, 120, glyphText('SUPER COMBO', 310, 62, { font: FONTS.slab, size: 70, fill: 'purple', rim: 'gold' })) },
    ...[5, 6, 7].map((k) => ({ path: machine(`frame/${k}`), width: 288, height: 423, scale: 1, svg: respinBacking() })),
    ...[0, 1, 2].map((k) => ({ path: machine(`halo_1/${k}`), width: 448, height: 498, scale: 1, svg: glowFrame(448, 498, '#d05bff', '#ffe6ff') })),
    // The big halo keeps its aspect in the 940 x 340 rectangle the machine gives it, so it is drawn
    // at that shape, or it would stand narrower than the reels.
    { path: machine('big_halo/0'), width: 940, height: 340, scale: 1, svg: glowFrame(940, 340, '#ffd64a') },
    { path: machine('big_halo/1'), width: 940, height: 340, scale: 1, svg: glowFrame(940, 340, '#d05bff', '#ffe6ff') },
    { path: `${folder}/win_progress/plaque`, width: 620, height: 96, svg: plaque(620, 96) },
    { path: `${folder}/win_progress/background`, width: 100, height: 84, svg: iconBackground() },
    ...[1, 2, 3, 4, 5].map((k) => ({ path: `${folder}/win_progress/x${k}`, width: 96, height: 64, svg: multiplierIcon(k) })),
    { path: `${folder}/win_progress/arrow`, width: 12, height: 20, svg: arrow() },
    { path: `${folder}/tips`, ...raised({ w: 176, h: 250, r: 24, tone: 'purple' }) },
    { path: `${folder}/notification`, ...banner() },
    { path: `${folder}/win_well`, ...well({ w: 620, h: 120, r: 36 }) },
    ...[0, 1, 2, 3, 4, 5, 6, 7].map((k) => ({ path: `${folder}/rolling/glow(${k})`, width: 940, height: 340, scale: 1, svg: rollingGlow(k / 7) })),
];
