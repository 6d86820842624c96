// Panels and buttons: a soft shadow, a gold rim, a three-stop body and a gloss on the upper half.
// Each drawing returns { width, height, svg, slice, pad } in logical units, with the shape inset by
// pad inside the canvas so the shadow is never cut. Middle rows and columns are uniform, so the
// result nine-slices cleanly along both axes.

import { GOLD_STOPS, GOLD_EDGE, toneLook, mix, darken } from './color.mjs';
import { uid, doc, defs, vGradient, roundRectPath, path, shadowFilter, innerShadowFilter, num } from './svg.mjs';

// Shadow margins around a raised shape: more room below, where the shadow falls.
export const RAISED_PAD = { left: 5, right: 5, top: 3, bottom: 8 };

// Nine-slice borders just past the corner radius, and never so wide that the middle row or column
// vanishes (a pill keeps a one-unit middle, so it also stretches upright into a stadium).
function borders(w, h, radius, pad) {
    const across = Math.min(Math.ceil(radius + 1), w / 2 - 1);
    const down = Math.min(Math.ceil(radius + 1), h / 2 - 0.5);
    return {
        pad: [pad.left, pad.bottom, pad.right, pad.top],
        slice: [pad.left + across, pad.bottom + down, pad.right + across, pad.top + down],
    };
}

function padded(w, h, pad) {
    return { width: w + pad.left + pad.right, height: h + pad.top + pad.bottom };
}

// The gold rim of a shape at (x, y, w, h) with corner radius r. Returns { defs, body }.
export function goldRim(x, y, w, h, r, { edge = GOLD_EDGE, edgeWidth = 1 } = {}) {
    const g = uid('gold');
    const d = roundRectPath(x, y, w, h, r);
    return {
        defs: vGradient(g, GOLD_STOPS),
        body: path(d, { fill: `url(#${g})` }) +
            path(roundRectPath(x + edgeWidth / 2, y + edgeWidth / 2, w - edgeWidth, h - edgeWidth, r - edgeWidth / 2),
                { fill: 'none', stroke: edge, 'stroke-width': edgeWidth, 'stroke-opacity': 0.85 }),
    };
}

// The glossy body and gloss inside a rim. look = { top, mid, bottom, gloss } from color.toneLook.
export function glossyBody(x, y, w, h, r, look) {
    const body = uid('body');
    const gloss = uid('gloss');
    const glossH = h * 0.5;
    const inset = Math.max(1.5, Math.min(w, h) * 0.05);
    return {
        defs: vGradient(body, [[0, look.top], [0.48, look.mid], [1, look.bottom]]) +
            vGradient(gloss, [[0, '#ffffff', look.gloss], [0.7, '#ffffff', look.gloss * 0.25], [1, '#ffffff', 0.02]]),
        body: path(roundRectPath(x, y, w, h, r), { fill: `url(#${body})` }) +
            // A thin dark line along the bottom inner edge gives the body thickness.
            path(roundRectPath(x, y, w, h, r), {
                fill: 'none', stroke: darken(look.bottom, 0.35), 'stroke-width': 1, 'stroke-opacity': 0.6,
            }) +
            path(roundRectPath(x + inset, y + inset * 0.7, w - inset * 2, glossH, Math.max(0, r - inset)),
                { fill: `url(#${gloss})` }),
    };
}

// A raised panel or button in a tone. shape: 'rounded' or 'pill'. state: normal, pressed, disabled.
// Pressed sits 2 units lower with a tighter shadow, so swapping the image reads as a push.
export function raised({ w, h, r = 14, tone = 'green', state = 'normal', shape = 'rounded', rim = 3, pad = RAISED_PAD }) {
    const radius = shape === 'pill' ? h / 2 : r;
    const look = toneLook(tone, state);
    const sink = state === 'pressed' ? 2 : 0;
    const size = padded(w, h, pad);
    const x = pad.left;
    const y = pad.top + sink;
    const sh = uid('shadow');
    const rimDraw = goldRim(x, y, w, h, radius);
    const rimLook = state === 'disabled' ? desaturatedRim(x, y, w, h, radius) : rimDraw;
    const bodyDraw = glossyBody(x + rim, y + rim, w - rim * 2, h - rim * 2, Math.max(0, radius - rim), look);
    const shadowDy = state === 'pressed' ? 1.5 : 3.5;
    const svg = doc(size.width, size.height,
        defs(rimLook.defs + bodyDraw.defs + shadowFilter(sh, { dy: shadowDy, blur: 2.2, opacity: 0.5 })) +
        `<g filter="url(#${sh})">${rimLook.body}</g>` + bodyDraw.body);
    return { ...size, svg, ...borders(w, h, radius, pad) };
}

function desaturatedRim(x, y, w, h, r) {
    const g = uid('rim');
    return {
        defs: vGradient(g, [[0, '#f1eef5'], [0.3, '#c9c3d2'], [0.5, '#8e879a'], [0.72, '#c4bece'], [1, '#5e5868']]),
        body: path(roundRectPath(x, y, w, h, r), { fill: `url(#${g})` }) +
            path(roundRectPath(x + 0.5, y + 0.5, w - 1, h - 1, r - 0.5),
                { fill: 'none', stroke: '#3b3644', 'stroke-width': 1, 'stroke-opacity': 0.8 }),
    };
}

// A dark well for numbers: sunk body with an inner shadow from the top, thin gold rim.
export function well({ w, h, r = 12, shape = 'rounded', rim = 1.6, pad = { left: 2, right: 2, top: 2, bottom: 3 },
    color = '#14072b', light = '#2a1252' }) {
    const radius = shape === 'pill' ? h / 2 : r;
    const size = padded(w, h, pad);
    const x = pad.left;
    const y = pad.top;
    const fill = uid('well');
    const inner = uid('inner');
    const sh = uid('shadow');
    const rimDraw = goldRim(x, y, w, h, radius, { edgeWidth: 0.8 });
    const svg = doc(size.width, size.height, defs(
        rimDraw.defs + vGradient(fill, [[0, color], [0.6, mix(color, light, 0.5)], [1, light]]) +
        innerShadowFilter(inner, { dy: 2.5, blur: 2.5, opacity: 0.85 }) +
        shadowFilter(sh, { dy: 1.2, blur: 1.2, opacity: 0.45 })) +
        `<g filter="url(#${sh})">${rimDraw.body}</g>` +
        `<g filter="url(#${inner})">` +
        path(roundRectPath(x + rim, y + rim, w - rim * 2, h - rim * 2, Math.max(0, radius - rim)), { fill: `url(#${fill})` }) +
        '</g>');
    return { ...size, svg, ...borders(w, h, radius, pad) };
}

// A glossy fill for progress bars: a pill with no gold, a light edge and the usual gloss.
export function barFill({ w, h, tone = 'blue' }) {
    const look = toneLook(tone);
    const radius = h / 2;
    const edge = uid('edge');
    const bodyDraw = glossyBody(1, 1, w - 2, h - 2, radius - 1, look);
    const svg = doc(w, h, defs(bodyDraw.defs + vGradient(edge, [[0, '#ffffff', 0.9], [1, look.deep, 0.9]])) +
        path(roundRectPath(0, 0, w, h, radius), { fill: `url(#${edge})` }) + bodyDraw.body);
    return { width: w, height: h, svg, ...borders(w, h, radius, { left: 0, right: 0, top: 0, bottom: 0 }) };
}

// A flat-ended strip for top and bottom bars: dark gradient with a gold line on one edge.
export function barStrip({ w = 32, h, edge = 'bottom', top = '#2c0e52', bottom = '#16052c', line = 3 }) {
    const g = uid('strip');
    const gold = uid('gold');
    const lineY = edge === 'bottom' ? h - line : 0;
    const glow = uid('glow');
    const svg = doc(w, h, defs(
        vGradient(g, [[0, top], [1, bottom]]) + vGradient(gold, GOLD_STOPS) +
        vGradient(glow, edge === 'bottom' ? [[0, '#ffffff', 0], [1, '#ffd64a', 0.18]] : [[0, '#ffd64a', 0.18], [1, '#ffffff', 0]])) +
        `<rect width="${num(w)}" height="${num(h)}" fill="url(#${g})"/>` +
        `<rect y="${num(edge === 'bottom' ? h * 0.6 : line)}" width="${num(w)}" height="${num(h * 0.4 - line)}" fill="url(#${glow})"/>` +
        `<rect y="${num(lineY)}" width="${num(w)}" height="${num(line)}" fill="url(#${gold})"/>`);
    // Meant to stretch sideways; upright, only the plain middle band grows.
    const band = Math.floor(h / 2) - 1;
    return { width: w, height: h, svg, slice: [2, band, 2, band] };
}
