// The daily things of the lobby: the prize wheel with its pointer and hub, the mega-bonus progress
// pieces ("home/homepage", read by position), the task rows, the tournament's rank digits and the
// velvet halves of the opening curtain.

import { GOLD_STOPS, GOLD_EDGE, INK } from '../kit/color.mjs';
import { coin, checkGlyph } from '../kit/icons.mjs';
import { emoji } from '../kit/emoji.mjs';
import { glyphText } from '../kit/text.mjs';
import { doc, defs, uid, vGradient, radialGradient, circle, path, rect, roundRectPath, shadowFilter } from '../kit/svg.mjs';

// The wheel's sectors clockwise from the top; json/turntable gives each its stop angles.
export const WHEEL_PRIZES = [500, 2000, 800, 5000, 1000, 3000, 1500, 10000];
const SECTOR_COLOURS = ['#e5202b', '#2f7de1', '#21a84a', '#8a2be2', '#f28c0f', '#d42a8f', '#16a3a3', '#f2c40f'];

function sectorPath(cx, cy, r, from, to) {
    const p = (a) => [cx + r * Math.sin(a), cy - r * Math.cos(a)];
    const [x0, y0] = p(from);
    const [x1, y1] = p(to);
    return `M${cx} ${cy}L${x0.toFixed(2)} ${y0.toFixed(2)}A${r} ${r} 0 0 1 ${x1.toFixed(2)} ${y1.toFixed(2)}Z`;
}

function wheel(size) {
    const c = size / 2;
    const rim = uid('rim');
    const shine = uid('shine');
    const n = WHEEL_PRIZES.length;
    const step = (2 * Math.PI) / n;
    let body = '';
    for (let i = 0; i < n; i++)
        body += path(sectorPath(c, c, c * 0.86, i * step, (i + 1) * step), { fill: SECTOR_COLOURS[i], stroke: '#ffe9a8', 'stroke-width': 3 });
    let labels = '';
    for (let i = 0; i < n; i++) {
        const deg = (i + 0.5) * (360 / n);
        const text = WHEEL_PRIZES[i] >= 1000 ? `${WHEEL_PRIZES[i] / 1000}K` : String(WHEEL_PRIZES[i]);
        labels += `<g transform="rotate(${deg} ${c} ${c})">` +
            glyphText(text, c, c - c * 0.6, { size: size * 0.085, fill: 'white', shadow: false }) +
            coin(c - size * 0.035, c - c * 0.42, size * 0.07) + '</g>';
    }
    let bulbs = '';
    for (let i = 0; i < n * 2; i++) {
        const a = (i + 0.5) * (Math.PI / n);
        bulbs += circle(c + c * 0.93 * Math.sin(a), c - c * 0.93 * Math.cos(a), size * 0.018, { fill: i % 2 ? '#fff6c2' : '#ffd23f' });
    }
    return doc(size, size,
        defs(vGradient(rim, GOLD_STOPS) + radialGradient(shine, [[0, '#ffffff', 0.35], [1, '#ffffff', 0]])) +
        circle(c, c, c - 2, { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
        circle(c, c, c * 0.88, { fill: INK }) +
        body + labels + bulbs +
        circle(c, c, c * 0.86, { fill: `url(#${shine})` }));
}

function hub(size) {
    const c = size / 2;
    const g = uid('hub');
    return doc(size, size, defs(vGradient(g, GOLD_STOPS)) +
        circle(c, c, c - 2, { fill: `url(#${g})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
        emoji('star', c - c * 0.55, c - c * 0.55, c * 1.1));
}

function pointer(w, h) {
    const g = uid('ptr');
    const sh = uid('sh');
    return doc(w, h, defs(vGradient(g, GOLD_STOPS) + shadowFilter(sh, { dy: 3, blur: 2 })) +
        `<g filter="url(#${sh})">` +
        path(`M${w / 2} ${h - 4}L4 ${h * 0.3}Q${w / 2} -4 ${w - 4} ${h * 0.3}Z`, { fill: `url(#${g})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
        circle(w / 2, h * 0.3, w * 0.14, { fill: '#e5202b', stroke: GOLD_EDGE, 'stroke-width': 1.5 }) + '</g>');
}

// A progress step: a round gem lit or dark.
function stepDot(size, lit) {
    const c = size / 2;
    const g = uid('dot');
    const stops = lit ? [[0, '#fff4a8'], [0.5, '#ffc21f'], [1, '#c86a00']] : [[0, '#7a6a92'], [1, '#3a2a52']];
    return doc(size, size, defs(radialGradient(g, stops)) +
        circle(c, c, c - 2, { fill: `url(#${g})`, stroke: lit ? GOLD_EDGE : '#1c0a30', 'stroke-width': 2 }));
}

function chest(size, open) {
    return doc(size, size, (open ? '' : `<g opacity="0.45">`) + emoji(open ? 'money-bag' : 'wrapped-gift', 4, 4, size - 8) + (open ? '' : '</g>'));
}

function tick(size, done) {
    const c = size / 2;
    return doc(size, size, done
        ? circle(c, c, c - 2, { fill: '#21a84a', stroke: '#0b4d1f', 'stroke-width': 2 }) + checkGlyph(size * 0.12, size * 0.12, size * 0.76)
        : circle(c, c, c - 3, { fill: 'none', stroke: '#b9a6d6', 'stroke-width': 3, 'stroke-dasharray': '4 4' }));
}

function taskRow(w, h, done) {
    const g = uid('row');
    const stops = done ? [[0, '#3fcf6a'], [1, '#137a34']] : [[0, '#6c3aa8'], [1, '#3b1670']];
    return doc(w, h, defs(vGradient(g, stops)) +
        path(roundRectPath(2, 2, w - 4, h - 4, 14), { fill: `url(#${g})`, stroke: done ? '#ffe68a' : '#9d7bd0', 'stroke-width': 3 }));
}

function digit(d, w, h) {
    return doc(w, h, glyphText(String(d), w / 2, h / 2, { size: h * 0.9, fill: 'gold', rim: 'gold' }));
}

function curtain(w, h, side) {
    const g = uid('velvet');
    let folds = '';
    const n = 7;
    for (let i = 0; i < n; i++) {
        const x = (i / n) * w;
        folds += rect(x, 0, w / n, h, { fill: `url(#${g})` });
    }
    // A slim trim of old gold on the leading edge, shaded toward the seam: the two halves meet in a
    // fine line that stays quiet under a page's dim rather than a bright stripe.
    const trim = uid('trim'), edge = 6, edgeX = side === 'left' ? w - edge : 0;
    const [outer, inner] = side === 'left' ? ['#d8a83c', '#6e4a10'] : ['#6e4a10', '#d8a83c'];
    return doc(w, h, defs(`<linearGradient id="${g}" x1="0" x2="1" y1="0" y2="0">` +
        '<stop offset="0" stop-color="#5a0010"/><stop offset="0.5" stop-color="#c4142b"/><stop offset="1" stop-color="#5a0010"/></linearGradient>' +
        `<linearGradient id="${trim}" x1="0" x2="1" y1="0" y2="0"><stop offset="0" stop-color="${outer}"/><stop offset="1" stop-color="${inner}"/></linearGradient>`) +
        folds + rect(edgeX, 0, edge, h, { fill: `url(#${trim})` }) +
        rect(0, h - 40, w, 40, { fill: '#3a0008', opacity: 0.5 }));
}

const entry = (p, svg, width, height) => ({ path: p, width, height, svg });

const homepage = [
    stepDot(48, false), stepDot(48, true), stepDot(48, false), stepDot(48, true),
    stepDot(48, false), stepDot(48, true), stepDot(48, false), stepDot(48, true),
    chest(72, true), chest(72, false), tick(40, true), tick(40, false),
].map((svg, i) => entry(`home/homepage/${i}`, svg, i >= 10 ? 40 : i >= 8 ? 72 : 48, i >= 10 ? 40 : i >= 8 ? 72 : 48));

export default [
    entry('progression/wheel/board', wheel(512), 512, 512),
    entry('progression/wheel/hub', hub(96), 96, 96),
    entry('progression/wheel/pointer', pointer(72, 96), 72, 96),
    ...homepage,
    entry('home/task/goals_1', taskRow(560, 84, false), 560, 84),
    entry('home/task/goals_finish', taskRow(560, 84, true), 560, 84),
    ...Array.from({ length: 10 }, (_, d) => entry(`progression/tournament/digits/${d}`, digit(d, 56, 80), 56, 80)),
    entry('progression/curtain/left', curtain(700, 760, 'left'), 700, 760),
    entry('progression/curtain/right', curtain(700, 760, 'right'), 700, 760),
];
