// Display lettering baked into pictures: titles, logos and symbol labels. Letters stack a dark
// outline (about a sixth of the size), a gold stroke and a gradient fill, like the game's own text.

import { GOLD_STOPS, INK, TONES } from './color.mjs';
import { uid, num, vGradient, escapeText, shadowFilter, defs } from './svg.mjs';

export const FONTS = { display: 'Lilita One', slab: 'Alfa Slab One', fallback: 'WenQuanYi Micro Hei' };

// Fill gradients by name: 'gold', a tone name, or a list of colours from top to bottom.
export function fillStops(fill) {
    if (Array.isArray(fill)) return fill.map((c, i) => [i / (fill.length - 1), c]);
    if (fill === 'gold') return GOLD_STOPS;
    if (fill === 'white') return [[0, '#ffffff'], [0.55, '#ffffff'], [1, '#dfe4f2']];
    const t = TONES[fill];
    if (!t) throw new Error(`unknown fill ${fill}`);
    return [[0, t.top], [0.5, t.mid], [1, t.bottom]];
}

// Text centred on (x, y) (the middle of its capital height). Options:
//   font: family; size: em size; fill: see fillStops; rim: 'gold', a colour or null for no middle
//   stroke; outline: dark colour; spacing: letter spacing; shadow: drop shadow on or off.
export function glyphText(text, x, y, {
    font = FONTS.display, size = 48, fill = 'gold', rim = null, outline = INK, spacing = 0, shadow = true,
    anchor = 'middle',
} = {}) {
    const g = uid('txt');
    const r = uid('rim');
    const sh = uid('sh');
    const outlineWidth = size / 6;
    const rimWidth = rim ? size / 24 : 0;
    const baseline = y + size * 0.35;
    const common = `x="${num(x)}" y="${num(baseline)}" font-family="${font}" font-size="${num(size)}"` +
        ` text-anchor="${anchor}" letter-spacing="${num(spacing)}" stroke-linejoin="round"`;
    // Gradients follow the text's own box, so the colour runs from the letters' top to bottom.
    const grad = vGradient(g, fillStops(fill), { gradientUnits: 'userSpaceOnUse', x1: 0, x2: 0, y1: num(y - size * 0.4), y2: num(y + size * 0.38) });
    const rimGrad = rim === 'gold'
        ? vGradient(r, GOLD_STOPS, { gradientUnits: 'userSpaceOnUse', x1: 0, x2: 0, y1: num(y - size * 0.5), y2: num(y + size * 0.45) })
        : '';
    const rimPaint = rim === 'gold' ? `url(#${r})` : rim;
    const t = escapeText(text);
    return defs(grad + rimGrad + (shadow ? shadowFilter(sh, { dy: size * 0.06, blur: size * 0.03, opacity: 0.6 }) : '')) +
        `<g${shadow ? ` filter="url(#${sh})"` : ''}>` +
        `<text ${common} fill="${outline}" stroke="${outline}" stroke-width="${num(outlineWidth + rimWidth * 2)}">${t}</text>` +
        (rim ? `<text ${common} fill="${rimPaint}" stroke="${rimPaint}" stroke-width="${num(rimWidth * 2)}">${t}</text>` : '') +
        `<text ${common} fill="url(#${g})">${t}</text></g>`;
}
