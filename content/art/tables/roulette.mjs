// The roulette table: the felt, the printed betting layout, the cell lights, the chips, the wheel
// with its rim and ball, and the small pieces of the result strip.
//
// The layout is drawn in board units, one unit to a layout unit of the scene, twice over for
// sharpness. Its origin is the grid's lower-left corner: 12 columns of 58 by 3 rows of 73.5, the
// zero pockets to the left, the column bets to the right and the outside bets below.

import { GOLD_STOPS, TONES, mix } from '../kit/color.mjs';
import { chip } from '../kit/gems.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import {
    doc, defs, uid, vGradient, radialGradient, circle, path, rect, roundRectPath, blurFilter, num, polygonPath,
} from '../kit/svg.mjs';

const RED = new Set([1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36]);
const FELT = { light: '#2fae5f', mid: '#168043', dark: '#07472a' };
const CELL_RED = '#c81e24';
const CELL_BLACK = '#141414';

// ---- felt ----

function felt() {
    const W = 1600, H = 720;
    const g = uid('felt'), v = uid('vig'), weave = uid('weave');
    let threads = '';
    for (let x = 0; x < W; x += 6) threads += `<path d="M${x} 0V${H}" stroke="#ffffff" stroke-opacity="0.025" stroke-width="1"/>`;
    for (let y = 0; y < H; y += 6) threads += `<path d="M0 ${y}H${W}" stroke="#000000" stroke-opacity="0.03" stroke-width="1"/>`;
    return {
        path: 'Roulette/felt', width: W, height: H, scale: 1,
        svg: doc(W, H, defs(
            radialGradient(g, [[0, FELT.light], [0.55, FELT.mid], [1, FELT.dark]], { cx: 0.5, cy: 0.5, r: 0.75 }) +
            radialGradient(v, [[0.6, '#000000', 0], [1, '#000000', 0.55]], { cx: 0.5, cy: 0.5, r: 0.72 }) +
            `<pattern id="${weave}" width="${W}" height="${H}" patternUnits="userSpaceOnUse">${threads}</pattern>`) +
            rect(0, 0, W, H, { fill: `url(#${g})` }) + rect(0, 0, W, H, { fill: `url(#${weave})` }) +
            rect(0, 0, W, H, { fill: `url(#${v})` })),
    };
}

// ---- the betting layout ----

// Board bounds in board units (y up): the picture spans x -84..774 and y -124..228.
const B = { left: -84, right: 774, bottom: -124, top: 228 };
const BW = B.right - B.left, BH = B.top - B.bottom;
const COL = 58, ROW = 73.5, GAP = 4.5;

// Board units to picture units (y down).
const X = (x) => x - B.left;
const Y = (y) => B.top - y;

function cellBox(x0, y0, x1, y1, fill, extra = {}) {
    return rect(X(x0), Y(y1), x1 - x0, y1 - y0, { fill, ...extra });
}

function label(text, x, y, size, fill = 'white') {
    return glyphText(text, X(x), Y(y), { size, fill, outline: '#0b2a16', shadow: false });
}

function diamond(x, y, w, h, fill) {
    return path(polygonPath([[X(x), Y(y + h / 2)], [X(x + w / 2), Y(y)], [X(x), Y(y - h / 2)], [X(x - w / 2), Y(y)]]),
        { fill, stroke: '#f4e2a0', 'stroke-width': 2 });
}

function board() {
    const gold = uid('gold');
    const line = { fill: 'none', stroke: `url(#${gold})`, 'stroke-width': 2.5 };
    let body = '';
    // The number cells: red and black discs on the felt, as printed layouts have them.
    for (let c = 0; c < 12; c += 1) {
        for (let q = 0; q < 3; q += 1) {
            const n = 3 * c + q + 1;
            const x0 = c * COL, y0 = q * ROW;
            body += cellBox(x0 + 1, y0 + 1, x0 + COL - 1, y0 + ROW - 1, mix(FELT.mid, '#000000', 0.12));
            body += `<ellipse cx="${num(X(x0 + GAP + 26.75))}" cy="${num(Y(y0 + GAP + 34.5))}" rx="22" ry="26" fill="${RED.has(n) ? CELL_RED : CELL_BLACK}" stroke="#f4e2a0" stroke-opacity="0.6" stroke-width="1.5"/>`;
            body += label(String(n), x0 + GAP + 26.75, y0 + GAP + 34.5, 24);
        }
    }
    // The grid's lines.
    for (let c = 0; c <= 12; c += 1) body += path(`M${num(X(c * COL))} ${num(Y(0))}V${num(Y(3 * ROW))}`, line);
    for (let q = 0; q <= 3; q += 1) body += path(`M${num(X(0))} ${num(Y(q * ROW))}H${num(X(12 * COL))}`, line);
    // The zero pockets to the left, a pointed end as on every American layout.
    const zx = -78;
    body += path(`M${num(X(0))} ${num(Y(0))}L${num(X(zx + 22))} ${num(Y(0))}L${num(X(zx))} ${num(Y(ROW * 0.75))}L${num(X(zx))} ${num(Y(ROW * 1.5))}L${num(X(0))} ${num(Y(ROW * 1.5))}Z`,
        { fill: '#0e8a3a', stroke: `url(#${gold})`, 'stroke-width': 2.5 });
    body += path(`M${num(X(0))} ${num(Y(ROW * 1.5))}L${num(X(zx))} ${num(Y(ROW * 1.5))}L${num(X(zx))} ${num(Y(ROW * 2.25))}L${num(X(zx + 22))} ${num(Y(ROW * 3))}L${num(X(0))} ${num(Y(ROW * 3))}Z`,
        { fill: '#0e8a3a', stroke: `url(#${gold})`, 'stroke-width': 2.5 });
    body += label('0', -36, ROW * 0.75, 30);
    body += label('00', -36, ROW * 2.25, 30);
    // The column bets.
    for (let q = 0; q < 3; q += 1) {
        body += cellBox(12 * COL, q * ROW, 12 * COL + 64, (q + 1) * ROW, 'none', { stroke: `url(#${gold})`, 'stroke-width': 2.5 });
        body += label('2 to 1', 12 * COL + 32, q * ROW + ROW / 2, 17);
    }
    // The dozens.
    const dozens = ['1st 12', '2nd 12', '3rd 12'];
    for (let k = 0; k < 3; k += 1) {
        body += cellBox(k * 232, -58, (k + 1) * 232, 0, 'none', { stroke: `url(#${gold})`, 'stroke-width': 2.5 });
        body += label(dozens[k], k * 232 + 116, -29, 26);
    }
    // The even-money bets.
    const outside = ['1-18', 'EVEN', '', '', 'ODD', '19-36'];
    for (let k = 0; k < 6; k += 1) {
        body += cellBox(k * 116, -118, (k + 1) * 116, -58, 'none', { stroke: `url(#${gold})`, 'stroke-width': 2.5 });
        if (outside[k]) body += label(outside[k], k * 116 + 58, -88, 24);
    }
    body += diamond(2 * 116 + 58, -88, 74, 40, CELL_RED);
    body += diamond(3 * 116 + 58, -88, 74, 40, CELL_BLACK);
    return {
        path: 'Roulette/board', width: BW, height: BH, scale: 2,
        svg: doc(BW, BH, defs(vGradient(gold, GOLD_STOPS)) +
            path(roundRectPath(1, 1, BW - 2, BH - 2, 14), { fill: '#000000', 'fill-opacity': 0.1 }) + body),
    };
}

// A light over a cell or a zero pocket: a soft white wash the table shows over covered numbers.
function cellLight() {
    const W = 60, H = 76, b = uid('blur');
    return {
        path: 'Roulette/cell_light', width: W, height: H, slice: [22, 22, 22, 22],
        svg: doc(W, H, defs(blurFilter(b, 2)) +
            `<g filter="url(#${b})">${path(roundRectPath(4, 4, W - 8, H - 8, 10), { fill: '#ffffff', 'fill-opacity': 0.35, stroke: '#ffffff', 'stroke-width': 4 })}</g>`),
    };
}

// The light that blinks over the won number.
function winLight() {
    const W = 80, H = 96, b = uid('blur'), g = uid('g');
    return {
        path: 'Roulette/win_light', width: W, height: H,
        svg: doc(W, H, defs(blurFilter(b, 4) + radialGradient(g, [[0, '#fff6b0', 0.8], [1, '#ffc81f', 0]], { r: 0.6 })) +
            rect(0, 0, W, H, { fill: `url(#${g})` }) +
            `<g filter="url(#${b})">${path(roundRectPath(10, 10, W - 20, H - 20, 12), { fill: 'none', stroke: '#ffe066', 'stroke-width': 6 })}</g>`),
    };
}

// ---- chips ----

const CHIP_TONES = ['grey', 'red', 'blue', 'green', 'purple', 'orange'];

function chipArt(name, tone, text) {
    const size = 100;
    return { path: `Roulette/chip/${name}`, width: size, height: size, svg: doc(size, size, chip(0, 0, size, { tone, label: text })) };
}

// ---- the wheel ----

// Pocket k holds these numbers, clockwise from the ball's resting place at the top; each pocket
// spans 9.47 degrees, as the table turns the wheel by that much per pocket.
const POCKETS = [26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1, '00', 27, 10, 25, 29, 12, 8, 19,
    31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2, '0', 28, 9];
const STEP = 9.47;

function wedge(cx, cy, r0, r1, a0, a1, fill) {
    const p = (r, a) => {
        const t = ((a - 90) * Math.PI) / 180;
        return `${num(cx + r * Math.cos(t))} ${num(cy + r * Math.sin(t))}`;
    };
    return path(`M${p(r0, a0)}L${p(r1, a0)}A${r1} ${r1} 0 0 1 ${p(r1, a1)}L${p(r0, a1)}A${r0} ${r0} 0 0 0 ${p(r0, a0)}Z`,
        { fill, stroke: '#d9b85a', 'stroke-width': 1.5 });
}

function wheel() {
    const S = 520, c = S / 2;
    const wood = uid('wood'), cone = uid('cone'), gold = uid('gold');
    let pockets = '';
    POCKETS.forEach((n, k) => {
        const fill = typeof n === 'string' ? '#0e8a3a' : RED.has(n) ? CELL_RED : CELL_BLACK;
        // Drawn clockwise in the picture: on screen, pocket k lies k × 9.47 degrees clockwise of the top.
        pockets += wedge(c, c, 150, 240, k * STEP - STEP / 2, k * STEP + STEP / 2, fill);
        pockets += wedge(c, c, 120, 150, k * STEP - STEP / 2, k * STEP + STEP / 2, mix('#8a5a24', '#000000', 0.2));
    });
    let spokes = '';
    for (let i = 0; i < 4; i += 1) {
        spokes += `<g transform="rotate(${i * 45} ${c} ${c})">${rect(c - 6, c - 110, 12, 220, { fill: `url(#${gold})`, rx: 6 })}</g>`;
    }
    return {
        path: 'Roulette/wheel', width: S, height: S,
        svg: doc(S, S, defs(
            radialGradient(wood, [[0, '#b9793a'], [1, '#6b3a14']]) +
            radialGradient(cone, [[0, '#f4d27a'], [0.5, '#a86b2a'], [1, '#5a3010']]) + vGradient(gold, GOLD_STOPS)) +
            circle(c, c, 248, { fill: '#3a1c08' }) + pockets +
            circle(c, c, 120, { fill: `url(#${cone})`, stroke: '#3a1c08', 'stroke-width': 3 }) + spokes +
            circle(c, c, 26, { fill: `url(#${gold})`, stroke: '#5b3300', 'stroke-width': 3 })),
    };
}

// The wooden bowl around the wheel, with the ball track; it does not turn.
function rim() {
    const S = 640, c = S / 2;
    const wood = uid('wood'), track = uid('track'), gold = uid('gold'), sh = uid('sh');
    return {
        path: 'Roulette/rim', width: S, height: S,
        svg: doc(S, S, defs(
            radialGradient(wood, [[0.7, '#7a3f16'], [0.85, '#4a220a'], [1, '#2a1004']]) +
            radialGradient(track, [[0.8, '#d9c29a'], [1, '#8a6a40']]) + vGradient(gold, GOLD_STOPS) + blurFilter(sh, 6)) +
            `<g filter="url(#${sh})">${circle(c, c + 8, 312, { fill: '#000000', 'fill-opacity': 0.5 })}</g>` +
            circle(c, c, 312, { fill: `url(#${wood})` }) +
            circle(c, c, 290, { fill: 'none', stroke: `url(#${gold})`, 'stroke-width': 6 }) +
            circle(c, c, 272, { fill: `url(#${track})` }) +
            // The wheel sits in the middle; the rim leaves it uncovered.
            circle(c, c, 252, { fill: '#1a0a02' })),
        };
}

function ball() {
    const S = 28, g = uid('ball');
    return {
        path: 'Roulette/ball', width: S, height: S,
        svg: doc(S, S, defs(radialGradient(g, [[0, '#ffffff'], [0.6, '#e4e4e4'], [1, '#8c8c8c']], { cx: 0.35, cy: 0.3, r: 0.7 })) +
            circle(S / 2, S / 2, 12, { fill: `url(#${g})`, stroke: '#555555', 'stroke-width': 1 })),
    };
}

// The plate the drawn number shows on, under the wheel.
function resultPlate() {
    const W = 180, H = 110, g = uid('g'), gold = uid('gold');
    return {
        path: 'Roulette/result_plate', width: W, height: H,
        svg: doc(W, H, defs(vGradient(g, [[0, '#3a0f6e'], [1, '#1c0640']]) + vGradient(gold, GOLD_STOPS)) +
            path(roundRectPath(4, 4, W - 8, H - 8, 22), { fill: `url(#${g})`, stroke: `url(#${gold})`, 'stroke-width': 6 })),
    };
}

// The strip of past results: dark glass with a gold edge; nine-sliced.
function strip() {
    const W = 80, H = 48;
    return {
        path: 'Roulette/strip', width: W, height: H, slice: [16, 16, 16, 16],
        svg: doc(W, H, path(roundRectPath(2, 2, W - 4, H - 4, 14), { fill: '#000000', 'fill-opacity': 0.45, stroke: '#e0b84a', 'stroke-width': 3 })),
    };
}

export default [
    felt(), board(), cellLight(), winLight(),
    ...CHIP_TONES.map((tone, i) => chipArt(String(i), tone, '')),
    chipArt('allin', 'gold', 'ALL'),
    wheel(), rim(), ball(), resultPlate(), strip(),
];
