// Gems and classic slot symbols the picture set lacks: cut gems, sevens, bars, chips and cards.
// Each draws into a size x size square at (x, y) from a tone, so a theme's symbol is one call.

import { TONES, GOLD_STOPS, GOLD_EDGE, INK, lighten, darken, mix } from './color.mjs';
import { uid, num, vGradient, radialGradient, path, polygonPath, circle, roundRectPath, shadowFilter, defs } from './svg.mjs';
import { glyphText, FONTS } from './text.mjs';

function boxed(x, y, size, body) {
    return `<g transform="translate(${num(x)} ${num(y)}) scale(${num(size / 100)})">${body}</g>`;
}

// Facets as polygons with a shade from 0 (darkest) to 1 (lightest), per cut. Drawn in 100 x 100.
const CUTS = {
    // Brilliant seen from the side: table, crown facets, long pavilion to a point.
    brilliant: [
        [[[22, 30], [38, 16], [62, 16], [78, 30]], 0.95],
        [[[6, 34], [22, 30], [30, 38]], 0.55], [[[22, 30], [50, 30], [30, 38]], 0.8],
        [[[50, 30], [78, 30], [70, 38]], 0.7], [[[78, 30], [94, 34], [70, 38]], 0.45],
        [[[22, 30], [38, 16], [6, 34]], 0.75], [[[62, 16], [78, 30], [94, 34]], 0.6],
        [[[30, 38], [50, 30], [70, 38]], 0.9],
        [[[6, 34], [30, 38], [50, 92]], 0.5], [[[30, 38], [70, 38], [50, 92]], 0.7],
        [[[70, 38], [94, 34], [50, 92]], 0.3],
    ],
    // Emerald step cut seen from above: an octagon of rings round a flat table.
    emerald: [
        [[[28, 6], [72, 6], [64, 16], [36, 16]], 0.9], [[[72, 6], [94, 28], [84, 36], [64, 16]], 0.7],
        [[[94, 28], [94, 72], [84, 64], [84, 36]], 0.45], [[[94, 72], [72, 94], [64, 84], [84, 64]], 0.3],
        [[[72, 94], [28, 94], [36, 84], [64, 84]], 0.25], [[[28, 94], [6, 72], [16, 64], [36, 84]], 0.4],
        [[[6, 72], [6, 28], [16, 36], [16, 64]], 0.6], [[[6, 28], [28, 6], [36, 16], [16, 36]], 0.85],
        [[[36, 16], [64, 16], [84, 36], [84, 64], [64, 84], [36, 84], [16, 64], [16, 36]], 0.62],
    ],
    // Heart-ish trillion: a rounded triangle split into three.
    trillion: [
        [[[50, 8], [92, 84], [50, 62]], 0.5], [[[50, 8], [50, 62], [8, 84]], 0.85],
        [[[8, 84], [50, 62], [92, 84]], 0.3],
    ],
};

export const GEM_CUTS = Object.keys(CUTS);

// A cut gem in a tone (any key of TONES) or a base colour.
export function gem(x, y, size, { cut = 'brilliant', tone = 'blue', color } = {}) {
    const base = color ?? TONES[tone].mid;
    const sh = uid('sh');
    const shine = uid('shine');
    const facets = CUTS[cut];
    if (!facets) throw new Error(`unknown cut ${cut}`);
    const shade = (s) => (s >= 0.6 ? lighten(base, (s - 0.6) * 1.6) : darken(base, (0.6 - s) * 1.1));
    const outline = polygonPath(hull(facets.flatMap(([pts]) => pts)));
    return boxed(x, y, size, defs(shadowFilter(sh, { dy: 3, blur: 2.5, opacity: 0.5 }) +
        radialGradient(shine, [[0, '#ffffff', 0.9], [1, '#ffffff', 0]])) +
        `<g filter="url(#${sh})">${path(outline, { fill: darken(base, 0.5), stroke: darken(base, 0.6), 'stroke-width': 5, 'stroke-linejoin': 'round' })}</g>` +
        facets.map(([pts, s]) => path(polygonPath(pts), {
            fill: shade(s), stroke: lighten(base, 0.35), 'stroke-width': 0.8, 'stroke-opacity': 0.6, 'stroke-linejoin': 'round',
        })).join('') +
        circle(36, 24, 9, { fill: `url(#${shine})` }));
}

// Convex hull (monotone chain) of the facet corners: the gem's silhouette.
function hull(points) {
    const p = [...new Map(points.map((q) => [`${q[0]},${q[1]}`, q])).values()].sort((a, b) => a[0] - b[0] || a[1] - b[1]);
    const cross = (o, a, b) => (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    const half = (list) => {
        const out = [];
        for (const q of list) {
            while (out.length >= 2 && cross(out[out.length - 2], out[out.length - 1], q) <= 0) out.pop();
            out.push(q);
        }
        out.pop();
        return out;
    };
    return [...half(p), ...half([...p].reverse())];
}

// A slab seven in a tone with a gold rim and dark outline.
export function seven(x, y, size, { tone = 'red' } = {}) {
    return boxed(x, y, size, glyphText('7', 50, 56, { font: FONTS.slab, size: 96, fill: tone, rim: 'gold' }));
}

// A bar plaque: a rounded tone block with gold edge and the word on it; count stacks 1 to 3.
export function bar(x, y, size, { tone = 'blue', count = 1, label = 'BAR' } = {}) {
    const h = count === 1 ? 34 : count === 2 ? 26 : 21;
    const gap = 4;
    const total = count * h + (count - 1) * gap;
    let body = '';
    for (let i = 0; i < count; i += 1) {
        const top = 50 - total / 2 + i * (h + gap);
        const g = uid('bar');
        const rim = uid('rim');
        const t = TONES[tone];
        body += defs(vGradient(g, [[0, t.top], [0.5, t.mid], [1, t.bottom]]) + vGradient(rim, GOLD_STOPS)) +
            path(roundRectPath(4, top, 92, h, 6), { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 1 }) +
            path(roundRectPath(7, top + 3, 86, h - 6, 4), { fill: `url(#${g})` }) +
            glyphText(label, 50, top + h / 2, { font: FONTS.slab, size: h * 0.62, fill: 'white', outline: INK, shadow: false });
    }
    const sh = uid('sh');
    return boxed(x, y, size, defs(shadowFilter(sh, { dy: 3, blur: 2, opacity: 0.5 })) + `<g filter="url(#${sh})">${body}</g>`);
}

// A casino chip: tone body, white edge spots, inner ring and a value.
export function chip(x, y, size, { tone = 'red', label = '' } = {}) {
    const t = TONES[tone];
    const g = uid('chip');
    const sh = uid('sh');
    let spots = '';
    for (let i = 0; i < 8; i += 1) {
        const a = (i / 8) * Math.PI * 2;
        spots += `<g transform="rotate(${num((a * 180) / Math.PI)} 50 50)">${path(roundRectPath(44, 4, 12, 14, 3), { fill: '#ffffff' })}</g>`;
    }
    return boxed(x, y, size, defs(vGradient(g, [[0, t.top], [0.5, t.mid], [1, t.bottom]]) + shadowFilter(sh, { dy: 3, blur: 2, opacity: 0.5 })) +
        `<g filter="url(#${sh})">${circle(50, 50, 47, { fill: `url(#${g})`, stroke: t.deep, 'stroke-width': 2 })}</g>` + spots +
        circle(50, 50, 31, { fill: mix(t.mid, t.bottom, 0.3), stroke: '#ffffff', 'stroke-width': 2.5, 'stroke-dasharray': '6 4' }) +
        (label ? glyphText(label, 50, 50, { size: 26, fill: 'white', shadow: false }) : ''));
}

const SUITS = {
    spade: { d: 'M50 14C38 34 18 42 18 60c0 12 14 18 26 10l-6 16h24l-6-16c12 8 26 2 26-10C82 42 62 34 50 14Z', color: '#1b1b2b' },
    heart: { d: 'M50 84C30 66 14 54 14 38c0-12 10-20 20-20c7 0 12 4 16 10c4-6 9-10 16-10c10 0 20 8 20 20C86 54 70 66 50 84Z', color: '#d0101c' },
    diamond: { d: 'M50 12L80 50L50 88L20 50Z', color: '#d0101c' },
    club: { d: 'M50 14a15 15 0 0 1 13 23a15 15 0 1 1 -3 26l4 23H36l4-23a15 15 0 1 1 -3 -26A15 15 0 0 1 50 14Z', color: '#1b1b2b' },
};

export const SUIT_NAMES = Object.keys(SUITS);

// A playing card face: white rounded card, rank in the corner, big suit in the middle.
export function card(x, y, size, { rank = 'A', suit = 'spade' } = {}) {
    const s = SUITS[suit];
    const g = uid('card');
    const sh = uid('sh');
    return boxed(x, y, size, defs(vGradient(g, [[0, '#ffffff'], [1, '#e6e8f0']]) + shadowFilter(sh, { dy: 2, blur: 2, opacity: 0.45 })) +
        `<g filter="url(#${sh})">${path(roundRectPath(16, 4, 68, 92, 8), { fill: `url(#${g})`, stroke: '#9aa0b4', 'stroke-width': 1.5 })}</g>` +
        `<text x="24" y="28" font-family="${FONTS.slab}" font-size="22" fill="${s.color}">${rank}</text>` +
        `<g transform="translate(50 58) scale(0.5) translate(-50 -50)">${path(s.d, { fill: s.color })}</g>`);
}
