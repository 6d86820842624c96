// Small pieces of the reward screens: the ripple a landing coin leaves at the coin counter, and the
// red badge that counts waiting mail.

import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { doc, defs, uid, vGradient, circle } from '../kit/svg.mjs';

function ring(size) {
    const c = size / 2;
    return doc(size, size,
        circle(c, c, c * 0.8, { fill: 'none', stroke: '#ffe68a', 'stroke-width': size * 0.09, opacity: 0.9 }) +
        circle(c, c, c * 0.8, { fill: 'none', stroke: '#ffffff', 'stroke-width': size * 0.03 }));
}

function redDot(size) {
    const c = size / 2;
    const body = uid('dot');
    const rim = uid('rim');
    return doc(size, size,
        defs(vGradient(body, [[0, '#ff7a6e'], [0.5, '#e5202b'], [1, '#98050f']]) + vGradient(rim, GOLD_STOPS)) +
        circle(c, c, c - 1, { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 1 }) +
        circle(c, c, c - 4, { fill: `url(#${body})` }) +
        `<ellipse cx="${c}" cy="${c * 0.62}" rx="${c * 0.6}" ry="${c * 0.32}" fill="#ffffff" opacity="0.35"/>`);
}

export default [
    { path: 'progression/ring', width: 96, height: 96, svg: ring(96) },
    { path: 'progression/red_dot', width: 40, height: 40, svg: redDot(40) },
];
