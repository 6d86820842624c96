// Icons drawn from scratch: coins, the level star, the gear, glyphs for buttons, badges.
// Each function returns SVG markup for a square of the given size at (x, y), so icons can be
// baked alone or placed inside larger pictures.

import { GOLD_STOPS, GOLD_EDGE, TONES, INK, darken } from './color.mjs';
import {
    uid, num, vGradient, radialGradient, linearGradient, path, circle, ellipse, starPoints, roundedPolygonPath,
    shadowFilter, defs,
} from './svg.mjs';

// Everything below is drawn in a 100 x 100 box and scaled into place.
function boxed(x, y, size, body) {
    return `<g transform="translate(${num(x)} ${num(y)}) scale(${num(size / 100)})">${body}</g>`;
}

const CROWN = 'M22 66 L17 34 L36 49 L50 24 L64 49 L83 34 L78 66 Z M22 70 H78 V78 H22 Z';

// A gold coin: reeded rim, sunken face, embossed crown and a glint.
export function coin(x, y, size) {
    const rim = uid('coinRim');
    const face = uid('coinFace');
    const mark = uid('coinMark');
    const sh = uid('sh');
    let reeds = '';
    for (let i = 0; i < 48; i += 1) {
        const a = (i / 48) * Math.PI * 2;
        const c = Math.cos(a);
        const s = Math.sin(a);
        reeds += `M${num(50 + c * 42.5)} ${num(50 + s * 42.5)}L${num(50 + c * 46.5)} ${num(50 + s * 46.5)}`;
    }
    const markScaled = (dx, dy) => `<g transform="translate(${num(17.5 + dx)} ${num(16 + dy)}) scale(0.65)"><path d="${CROWN}"/></g>`;
    return boxed(x, y, size, defs(
        vGradient(rim, GOLD_STOPS) +
        vGradient(face, [[0, '#c56f06'], [0.45, '#f2a81c'], [1, '#ffe07a']]) +
        vGradient(mark, GOLD_STOPS) + shadowFilter(sh, { dy: 2, blur: 2, opacity: 0.45 })) +
        `<g filter="url(#${sh})">${circle(50, 50, 48, { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 2 })}</g>` +
        path(reeds, { stroke: '#b86a05', 'stroke-width': 1.6, 'stroke-opacity': 0.7 }) +
        circle(50, 50, 39, { fill: `url(#${face})`, stroke: '#9a5204', 'stroke-width': 2 }) +
        `<g fill="#fff6c2" opacity="0.9">${markScaled(0, 1.6)}</g>` +
        `<g fill="#8a4a02">${markScaled(0, -1.2)}</g>` +
        `<g fill="url(#${mark})">${markScaled(0, 0)}</g>` +
        path('M22 36 A32 32 0 0 1 52 14', { stroke: '#ffffff', 'stroke-width': 4, 'stroke-linecap': 'round', fill: 'none', opacity: 0.8 }) +
        circle(27, 28, 3, { fill: '#ffffff', opacity: 0.9 }));
}

// One coin seen from the side at (cx, cy): an edge band under a face ellipse.
function sideCoin(cx, cy, rx, ry, thick, ids) {
    return path(`M${num(cx - rx)} ${num(cy)}v${num(thick)}a${num(rx)} ${num(ry)} 0 0 0 ${num(rx * 2)} 0v${num(-thick)}Z`,
        { fill: `url(#${ids.edge})`, stroke: GOLD_EDGE, 'stroke-width': 1.2 }) +
        ellipse(cx, cy, rx, ry, { fill: `url(#${ids.face})`, stroke: '#b06204', 'stroke-width': 1.2 }) +
        ellipse(cx, cy, rx * 0.72, ry * 0.62, { fill: 'none', stroke: '#c77a0a', 'stroke-width': 1.5, opacity: 0.8 });
}

// A pile of coins: two columns and a loose coin in front.
export function coinStack(x, y, size) {
    const ids = { edge: uid('edge'), face: uid('face') };
    const sh = uid('sh');
    let body = '';
    for (let i = 0; i < 5; i += 1) body += sideCoin(36, 78 - i * 9, 24, 9, 8, ids);
    for (let i = 0; i < 3; i += 1) body += sideCoin(66, 86 - i * 9, 24, 9, 8, ids);
    return boxed(x, y, size, defs(
        linearGradient(ids.edge, [[0, '#a85d06'], [0.3, '#ffd95e'], [0.55, '#e08f0b'], [1, '#8a4a02']], { x1: 0, y1: 0, x2: 1, y2: 0 }) +
        vGradient(ids.face, [[0, '#fff8c9'], [0.5, '#ffd64a'], [1, '#e9a21a']]) +
        shadowFilter(sh, { dy: 2, blur: 2, opacity: 0.45 })) +
        `<g filter="url(#${sh})">${body}${coin(52, 50, 44)}</g>`);
}

// The level star: rounded gold star with a bevel and a dark edge; numbers go on top.
export function star(x, y, size) {
    const g = uid('star');
    const inner = uid('starIn');
    const sh = uid('sh');
    const outer = roundedPolygonPath(starPoints(50, 53, 48, 0.52), 7);
    const bevel = roundedPolygonPath(starPoints(50, 53, 38, 0.52), 5);
    return boxed(x, y, size, defs(
        vGradient(g, GOLD_STOPS) + vGradient(inner, [[0, '#ffe98a'], [0.5, '#ffc21f'], [1, '#f0a000']]) +
        shadowFilter(sh, { dy: 2.5, blur: 2, opacity: 0.5 })) +
        `<g filter="url(#${sh})">${path(outer, { fill: `url(#${g})`, stroke: GOLD_EDGE, 'stroke-width': 2.5, 'stroke-linejoin': 'round' })}</g>` +
        path(bevel, { fill: `url(#${inner})`, stroke: '#c97a06', 'stroke-width': 1.5 }) +
        path('M33 40 Q40 26 48 16', { stroke: '#fffbe0', 'stroke-width': 4, 'stroke-linecap': 'round', fill: 'none', opacity: 0.75 }));
}

function gearPath(cx, cy, outer, root, teeth, hole) {
    let d = '';
    const step = (Math.PI * 2) / teeth;
    for (let i = 0; i < teeth; i += 1) {
        const a = i * step - Math.PI / 2;
        const pts = [
            [root, a - step * 0.36], [outer, a - step * 0.2], [outer, a + step * 0.2], [root, a + step * 0.36],
        ];
        for (const [j, [r, t]] of pts.entries()) {
            d += `${i === 0 && j === 0 ? 'M' : 'L'}${num(cx + r * Math.cos(t))} ${num(cy + r * Math.sin(t))}`;
        }
    }
    d += 'Z';
    d += `M${num(cx + hole)} ${num(cy)}A${num(hole)} ${num(hole)} 0 1 0 ${num(cx - hole)} ${num(cy)}` +
        `A${num(hole)} ${num(hole)} 0 1 0 ${num(cx + hole)} ${num(cy)}Z`;
    return d;
}

// Settings gear in polished silver.
export function gear(x, y, size) {
    const g = uid('gear');
    const sh = uid('sh');
    const d = gearPath(50, 50, 45, 34, 8, 13);
    return boxed(x, y, size, defs(
        vGradient(g, [[0, '#ffffff'], [0.45, '#d5dcea'], [0.55, '#aeb8cc'], [1, '#eef2f8']]) +
        shadowFilter(sh, { dy: 2.5, blur: 2, opacity: 0.55 })) +
        `<g filter="url(#${sh})">${path(d, { fill: `url(#${g})`, 'fill-rule': 'evenodd', stroke: '#3b4766', 'stroke-width': 3, 'stroke-linejoin': 'round' })}</g>` +
        circle(50, 50, 22, { fill: 'none', stroke: '#8390aa', 'stroke-width': 2.5, opacity: 0.8 }));
}

// Draws a glyph given as strokes (paths with round caps) in white with a dark outline and a drop.
function strokedGlyph(x, y, size, d, width, outline = INK) {
    const g = uid('glyph');
    const sh = uid('sh');
    const line = (stroke, w, extra = {}) => path(d, { fill: 'none', stroke, 'stroke-width': w, 'stroke-linecap': 'round', 'stroke-linejoin': 'round', ...extra });
    return boxed(x, y, size, defs(vGradient(g, [[0, '#ffffff'], [0.6, '#ffffff'], [1, '#d4dcf0']], { gradientUnits: 'userSpaceOnUse', y1: 10, y2: 90, x1: 0, x2: 0 }) +
        shadowFilter(sh, { dy: 3, blur: 1.5, opacity: 0.5 })) +
        `<g filter="url(#${sh})">${line(outline, width + 10)}</g>` + line(`url(#${g})`, width));
}

export const plusGlyph = (x, y, size, outline) => strokedGlyph(x, y, size, 'M50 22V78M22 50H78', 17, outline);
export const minusGlyph = (x, y, size, outline) => strokedGlyph(x, y, size, 'M22 50H78', 17, outline);
export const crossGlyph = (x, y, size, outline) => strokedGlyph(x, y, size, 'M28 28L72 72M72 28L28 72', 15, outline);
export const infoGlyph = (x, y, size, outline) => strokedGlyph(x, y, size, 'M50 23V24M50 44V78', 17, outline);
export const downloadGlyph = (x, y, size, outline) => strokedGlyph(x, y, size, 'M50 18V60M32 44L50 62L68 44M24 80H76', 12, outline);
export const checkGlyph = (x, y, size, outline) => strokedGlyph(x, y, size, 'M24 52L42 70L76 30', 15, outline);

// A round gold-rimmed badge in a tone with a glyph on it (close, download, ...).
export function roundBadge(x, y, size, tone, glyph) {
    const t = TONES[tone];
    const rim = uid('rim');
    const body = uid('body');
    const gloss = uid('gloss');
    const sh = uid('sh');
    return boxed(x, y, size, defs(
        vGradient(rim, GOLD_STOPS) + vGradient(body, [[0, t.top], [0.5, t.mid], [1, t.bottom]]) +
        vGradient(gloss, [[0, '#ffffff', 0.8], [1, '#ffffff', 0.05]]) +
        shadowFilter(sh, { dy: 3, blur: 2.5, opacity: 0.5 })) +
        `<g filter="url(#${sh})">${circle(50, 50, 46, { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 1.5 })}</g>` +
        circle(50, 50, 39, { fill: `url(#${body})`, stroke: darken(t.bottom, 0.3), 'stroke-width': 1.5 }) +
        ellipse(50, 32, 28, 17, { fill: `url(#${gloss})` }) +
        glyph(20, 20, 60, t.deep));
}

// A four-pointed twinkle with a soft halo; white so code can tint it.
export function sparkle(x, y, size) {
    const halo = uid('halo');
    const core = uid('core');
    const d = 'M50 2 C53 38 62 47 98 50 C62 53 53 62 50 98 C47 62 38 53 2 50 C38 47 47 38 50 2Z';
    return boxed(x, y, size, defs(
        radialGradient(halo, [[0, '#ffffff', 0.7], [0.35, '#ffffff', 0.18], [1, '#ffffff', 0]]) +
        radialGradient(core, [[0, '#ffffff'], [0.6, '#ffffff'], [1, '#fff3b0']])) +
        circle(50, 50, 48, { fill: `url(#${halo})` }) + path(d, { fill: `url(#${core})` }));
}

// A long thin streak for glints that sweep across buttons and symbols.
export function glint(width, height) {
    const g = uid('glint');
    return defs(linearGradient(g, [[0, '#ffffff', 0], [0.5, '#ffffff', 0.85], [1, '#ffffff', 0]], { x1: 0, y1: 0, x2: 1, y2: 0 })) +
        path(`M${num(width * 0.35)} 0H${num(width * 0.65)}L${num(width * 0.45)} ${num(height)}H${num(width * 0.15)}Z`, { fill: `url(#${g})` });
}

// Soft round light fading to nothing at the edge; white, to be tinted.
export function glowBlob(x, y, size, color = '#ffffff') {
    const g = uid('glow');
    return boxed(x, y, size, defs(radialGradient(g, [[0, color, 1], [0.25, color, 0.7], [0.6, color, 0.2], [1, color, 0]])) +
        circle(50, 50, 50, { fill: `url(#${g})` }));
}

// Light rays from the centre of a w x h box: count wedges fading outwards.
export function rayFan(w, h, { count = 18, color = '#ffffff', opacity = 0.35, spread = 0.5, cx = w / 2, cy = h / 2, reach } = {}) {
    const g = uid('rays');
    const r = reach ?? Math.hypot(Math.max(cx, w - cx), Math.max(cy, h - cy));
    let d = '';
    for (let i = 0; i < count; i += 1) {
        const a = (i / count) * Math.PI * 2;
        const half = (Math.PI / count) * spread;
        d += `M${num(cx)} ${num(cy)}L${num(cx + r * Math.cos(a - half))} ${num(cy + r * Math.sin(a - half))}` +
            `L${num(cx + r * Math.cos(a + half))} ${num(cy + r * Math.sin(a + half))}Z`;
    }
    return defs(radialGradient(g, [[0, color, opacity], [0.55, color, opacity * 0.6], [1, color, 0]],
        { gradientUnits: 'userSpaceOnUse', cx, cy, r })) + path(d, { fill: `url(#${g})` });
}

// Out-of-focus light discs scattered by a fixed seed, so the bake is repeatable.
export function bokeh(w, h, { count = 30, seed = 7, color = '#ffffff', minR = 6, maxR = 34, opacity = 0.22, avoid } = {}) {
    const rand = seeded(seed);
    const g = uid('bokeh');
    let body = '';
    for (let i = 0; i < count; i += 1) {
        const cx = rand() * w;
        const cy = rand() * h;
        if (avoid && avoid(cx, cy)) continue;
        const r = minR + (maxR - minR) * rand() ** 2;
        body += circle(cx, cy, r, { fill: `url(#${g})`, opacity: num(opacity * (0.4 + rand() * 0.6)) });
    }
    return defs(radialGradient(g, [[0, color, 0.55], [0.8, color, 0.75], [0.92, color, 1], [1, color, 0]])) + body;
}

// A single bokeh disc, for particles.
export function bokehDot(x, y, size, color = '#ffffff') {
    const g = uid('dot');
    return boxed(x, y, size, defs(radialGradient(g, [[0, color, 0.45], [0.78, color, 0.7], [0.9, color, 1], [1, color, 0]])) +
        circle(50, 50, 49, { fill: `url(#${g})` }));
}

// Light bulb for marquee frames, lit or dark.
export function bulb(x, y, size, lit = true) {
    const glow = uid('bulbGlow');
    const glass = uid('glass');
    const rim = uid('rim');
    return boxed(x, y, size, defs(
        radialGradient(glow, [[0, '#fff6c0', 0.9], [0.5, '#ffcc40', 0.35], [1, '#ffaa00', 0]]) +
        radialGradient(glass, lit ? [[0, '#ffffff'], [0.4, '#fff7c8'], [1, '#ffc23a']] : [[0, '#b49a7a'], [1, '#5a3a1a']], { cx: 0.4, cy: 0.35 }) +
        vGradient(rim, GOLD_STOPS)) +
        (lit ? circle(50, 50, 50, { fill: `url(#${glow})` }) : '') +
        circle(50, 50, 22, { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 1.5 }) +
        circle(50, 50, 17, { fill: `url(#${glass})` }) +
        circle(44, 44, 5, { fill: '#ffffff', opacity: lit ? 0.9 : 0.35 }));
}

// Deterministic generator (mulberry32) so every bake draws the same scatter.
export function seeded(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

