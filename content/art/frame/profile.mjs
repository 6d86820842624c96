// The experience bar of the profile top bar: the plain fill, its bright copy and the bright border
// that flash during a sweep, and the sweeping light. The fills are drawn at the size of the bar's
// inner area (a 240 x 30 track), since they are revealed from the left rather than stretched.

import { barFill } from '../kit/panel.mjs';
import { doc, defs, uid, vGradient, linearGradient, roundRectPath, path, blurFilter } from '../kit/svg.mjs';

const INNER_W = 232, INNER_H = 22;
const TRACK_W = 240, TRACK_H = 30, GLOW = 8;

function plainFill() {
    const { width, height, svg } = barFill({ w: INNER_W, h: INNER_H, tone: 'blue' });
    return { width, height, svg };
}

// The same pill, washed toward white, with a hot core line.
function brightFill() {
    const body = uid('bright');
    const core = uid('core');
    const r = INNER_H / 2;
    return {
        width: INNER_W, height: INNER_H,
        svg: doc(INNER_W, INNER_H,
            defs(vGradient(body, [[0, '#ffffff'], [0.45, '#c8f4ff'], [1, '#5cc8ff']]) +
                vGradient(core, [[0, '#ffffff', 0], [0.5, '#ffffff', 0.85], [1, '#ffffff', 0]])) +
            path(roundRectPath(0, 0, INNER_W, INNER_H, r), { fill: `url(#${body})` }) +
            path(roundRectPath(6, INNER_H * 0.3, INNER_W - 12, INNER_H * 0.3, INNER_H * 0.15), { fill: `url(#${core})` })),
    };
}

// A soft light ring just outside the track.
function brightBorder() {
    const w = TRACK_W + 2 * GLOW, h = TRACK_H + 2 * GLOW;
    const soft = uid('soft');
    return {
        width: w, height: h,
        svg: doc(w, h, defs(blurFilter(soft, 2.5)) +
            `<g filter="url(#${soft})">` +
            path(roundRectPath(GLOW - 1, GLOW - 1, TRACK_W + 2, TRACK_H + 2, TRACK_H / 2 + 1),
                { fill: 'none', stroke: '#bff3ff', 'stroke-width': 4 }) + '</g>' +
            path(roundRectPath(GLOW, GLOW, TRACK_W, TRACK_H, TRACK_H / 2), { fill: 'none', stroke: '#ffffff', 'stroke-width': 1.5 })),
    };
}

// A comet of light: clear at the bar's start, brightest at the end the fill has reached.
function sweep() {
    const g = uid('sweep');
    return {
        width: INNER_W, height: INNER_H,
        svg: doc(INNER_W, INNER_H,
            defs(linearGradient(g, [[0, '#ffffff', 0], [0.7, '#e8fbff', 0.35], [0.94, '#ffffff', 1], [1, '#ffffff', 0]])) +
            path(roundRectPath(0, 0, INNER_W, INNER_H, INNER_H / 2), { fill: `url(#${g})` })),
    };
}

export default [
    { path: 'frame/profile/exp_fill', ...plainFill() },
    { path: 'frame/profile/exp_fill_bright', ...brightFill() },
    { path: 'frame/profile/exp_border_bright', ...brightBorder() },
    { path: 'frame/profile/exp_sweep', ...sweep() },
];
