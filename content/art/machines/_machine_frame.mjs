// The pieces every three-reel bonus machine's scene row names: the frame sheet (the frame round the
// reels, then the three reel backings), the reel halos with the big halo, and the line-halo bulbs.
// Each machine gives its own colours.

import { doc, defs, vGradient, path, roundRectPath, uid } from '../kit/svg.mjs';
import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { bulb } from '../kit/icons.mjs';

// The frame round the three reels: a gold rim on a lacquered body studded with bulbs, open in the
// middle.
function frame(w, h, body) {
    const gold = uid('gold');
    const lacquer = uid('lacquer');
    const outer = roundRectPath(4, 4, w - 8, h - 8, 34);
    const hole = roundRectPath(30, 34, w - 60, h - 68, 16);
    let bulbs = '';
    for (let i = 0; i <= 22; i += 1) {
        const x = 34 + (w - 68) * i / 22;
        bulbs += bulb(x - 9, 8, 18, i % 2 === 0) + bulb(x - 9, h - 26, 18, i % 2 === 0);
    }
    for (let i = 1; i < 10; i += 1) {
        const y = 20 + (h - 40) * i / 10;
        bulbs += bulb(8, y - 9, 18, i % 2 === 1) + bulb(w - 26, y - 9, 18, i % 2 === 1);
    }
    return doc(w, h, defs(vGradient(gold, GOLD_STOPS) + vGradient(lacquer, body)) +
        path(outer + hole, { fill: `url(#${gold})`, 'fill-rule': 'evenodd', stroke: GOLD_EDGE, 'stroke-width': 2 }) +
        path(roundRectPath(14, 16, w - 28, h - 32, 26) + hole, { fill: `url(#${lacquer})`, 'fill-rule': 'evenodd' }) +
        path(hole, { fill: 'none', stroke: '#ffd64a', 'stroke-width': 4 }) + bulbs);
}

// A reel's backing: a column shaded at top and bottom, with gold edges.
function backing(w, h, column) {
    const g = uid('reel');
    const rim = uid('rim');
    return doc(w, h, defs(vGradient(g, column) + vGradient(rim, GOLD_STOPS)) +
        path(roundRectPath(1, 1, w - 2, h - 2, 8), { fill: `url(#${rim})` }) +
        path(roundRectPath(6, 6, w - 12, h - 12, 6), { fill: `url(#${g})` }));
}

// A soft glowing outline with a bright inner line: the reel halos and the big halo.
export function glowFrame(w, h, color, inner = '#fff6c0') {
    const blur = uid('glow');
    return doc(w, h, `<defs><filter id="${blur}" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="9"/></filter></defs>` +
        path(roundRectPath(26, 26, w - 52, h - 52, 22), { fill: 'none', stroke: color, 'stroke-width': 22, filter: `url(#${blur})` }) +
        path(roundRectPath(30, 30, w - 60, h - 60, 18), { fill: 'none', stroke: inner, 'stroke-width': 5 }));
}

function bulbRow(w, h, count) {
    let body = '';
    for (let i = 0; i < count; i += 1) body += bulb(w * (i + 0.5) / count - h / 2, 0, h, true);
    return doc(w, h, body);
}

// The entries of one machine under machines/<folder>/.
export function machinePieces(folder, { body, column, haloColour, bigHaloColour }) {
    const at = (p) => `machines/${folder}/${p}`;
    return [
        { path: at('frame/0'), width: 1055, height: 518, scale: 1, svg: frame(1055, 518, body) },
        ...[1, 2, 3].map((k) => ({ path: at(`frame/${k}`), width: 288, height: 423, scale: 1, svg: backing(288, 423, column) })),
        ...[0, 1, 2].map((k) => ({ path: at(`halo_0/${k}`), width: 448, height: 498, scale: 1, svg: glowFrame(448, 498, haloColour) })),
        { path: at('halo_0/3'), width: 1055, height: 518, scale: 1, svg: glowFrame(1055, 518, bigHaloColour) },
        ...[0, 1, 2].map((k) => ({ path: at(`line_halo/${k}`), width: 40, height: 40, svg: doc(40, 40, bulb(0, 0, 40, true)) })),
        ...[3, 4, 5].map((k) => ({ path: at(`line_halo/${k}`), width: 960, height: 26, scale: 1, svg: bulbRow(960, 26, 30) })),
    ];
}
