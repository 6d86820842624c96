// Small functions for writing SVG by hand: documents, unique ids, shapes and gradients.
// Everything here returns strings, so pieces compose by plain concatenation.

let idCounter = 0;

// Returns an id that is unique within one bake process. Pieces that define gradients or filters ask
// for ids here so that two of them can sit in the same document.
export function uid(stem = 'k') {
    idCounter += 1;
    return `${stem}${idCounter}`;
}

export function num(value) {
    return Number.isInteger(value) ? String(value) : value.toFixed(2).replace(/\.?0+$/, '');
}

export function attrs(map) {
    return Object.entries(map)
        .filter(([, v]) => v !== undefined && v !== null && v !== false)
        .map(([k, v]) => ` ${k}="${typeof v === 'number' ? num(v) : v}"`)
        .join('');
}

// A whole document in logical units; the bake renders it at the entry's scale.
export function doc(width, height, body) {
    return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"` +
        ` width="${num(width)}" height="${num(height)}" viewBox="0 0 ${num(width)} ${num(height)}">${body}</svg>`;
}

export const group = (body, extra = {}) => `<g${attrs(extra)}>${body}</g>`;
export const translate = (x, y, body) => `<g transform="translate(${num(x)} ${num(y)})">${body}</g>`;
export const defs = (body) => `<defs>${body}</defs>`;

// Vertical linear gradient over the bounding box (0 at the top). Stops are [offset, colour, opacity?].
export function vGradient(id, stops, extra = {}) {
    return linearGradient(id, stops, { x1: 0, y1: 0, x2: 0, y2: 1, ...extra });
}

export function linearGradient(id, stops, extra = {}) {
    return `<linearGradient id="${id}"${attrs(extra)}>${stopList(stops)}</linearGradient>`;
}

export function radialGradient(id, stops, extra = {}) {
    return `<radialGradient id="${id}"${attrs(extra)}>${stopList(stops)}</radialGradient>`;
}

function stopList(stops) {
    return stops
        .map(([offset, color, opacity]) =>
            `<stop offset="${num(offset)}" stop-color="${color}"${opacity === undefined ? '' : ` stop-opacity="${num(opacity)}"`}/>`)
        .join('');
}

// Spreads colours evenly from 0 to 1.
export function evenStops(colors) {
    return colors.map((c, i) => [colors.length === 1 ? 0 : i / (colors.length - 1), c]);
}

// Path of a rectangle with rounded corners; r is clamped so pills come out right.
export function roundRectPath(x, y, w, h, r) {
    const rr = Math.max(0, Math.min(r, w / 2, h / 2));
    if (rr === 0) return `M${num(x)} ${num(y)}h${num(w)}v${num(h)}h${num(-w)}Z`;
    return `M${num(x + rr)} ${num(y)}` +
        `H${num(x + w - rr)}A${num(rr)} ${num(rr)} 0 0 1 ${num(x + w)} ${num(y + rr)}` +
        `V${num(y + h - rr)}A${num(rr)} ${num(rr)} 0 0 1 ${num(x + w - rr)} ${num(y + h)}` +
        `H${num(x + rr)}A${num(rr)} ${num(rr)} 0 0 1 ${num(x)} ${num(y + h - rr)}` +
        `V${num(y + rr)}A${num(rr)} ${num(rr)} 0 0 1 ${num(x + rr)} ${num(y)}Z`;
}

export const path = (d, extra = {}) => `<path d="${d}"${attrs(extra)}/>`;
export const rect = (x, y, w, h, extra = {}) => `<rect${attrs({ x, y, width: w, height: h, ...extra })}/>`;
export const circle = (cx, cy, r, extra = {}) => `<circle${attrs({ cx, cy, r, ...extra })}/>`;
export const ellipse = (cx, cy, rx, ry, extra = {}) => `<ellipse${attrs({ cx, cy, rx, ry, ...extra })}/>`;

export function polygonPath(points) {
    return points.map(([x, y], i) => `${i ? 'L' : 'M'}${num(x)} ${num(y)}`).join('') + 'Z';
}

// A star with n points; inner is the ratio of inner to outer radius. Points up.
export function starPoints(cx, cy, outer, inner, n = 5, rotation = -Math.PI / 2) {
    const pts = [];
    for (let i = 0; i < n * 2; i += 1) {
        const r = i % 2 ? outer * inner : outer;
        const a = rotation + (i * Math.PI) / n;
        pts.push([cx + r * Math.cos(a), cy + r * Math.sin(a)]);
    }
    return pts;
}

// The same polygon with its corners rounded by radius r (quadratic joins), for friendly stars.
export function roundedPolygonPath(points, r) {
    const n = points.length;
    let d = '';
    for (let i = 0; i < n; i += 1) {
        const p = points[i];
        const prev = points[(i + n - 1) % n];
        const next = points[(i + 1) % n];
        const a = towards(p, prev, r);
        const b = towards(p, next, r);
        d += `${i ? 'L' : 'M'}${num(a[0])} ${num(a[1])}Q${num(p[0])} ${num(p[1])} ${num(b[0])} ${num(b[1])}`;
    }
    return d + 'Z';
}

function towards(from, to, dist) {
    const dx = to[0] - from[0];
    const dy = to[1] - from[1];
    const len = Math.hypot(dx, dy) || 1;
    const t = Math.min(dist, len / 2) / len;
    return [from[0] + dx * t, from[1] + dy * t];
}

// Gaussian drop shadow filter: offset dy, softness blur, colour at opacity. Large region so that
// blurred edges are never cut.
export function shadowFilter(id, { dx = 0, dy = 3, blur = 3, color = '#000', opacity = 0.45 } = {}) {
    return `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">` +
        `<feGaussianBlur in="SourceAlpha" stdDeviation="${num(blur)}"/>` +
        `<feOffset dx="${num(dx)}" dy="${num(dy)}" result="b"/>` +
        `<feFlood flood-color="${color}" flood-opacity="${num(opacity)}"/>` +
        `<feComposite in2="b" operator="in" result="s"/>` +
        `<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge></filter>`;
}

// Blurs the element itself (glows, bokeh, soft gloss edges).
export function blurFilter(id, stdDeviation) {
    return `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%">` +
        `<feGaussianBlur stdDeviation="${num(stdDeviation)}"/></filter>`;
}

// Shadow cast inside a shape from its top edge: makes a well look sunk into the surface.
export function innerShadowFilter(id, { dy = 3, blur = 3, color = '#000', opacity = 0.7 } = {}) {
    return `<filter id="${id}" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">` +
        `<feComponentTransfer in="SourceAlpha" result="inv"><feFuncA type="table" tableValues="1 0"/></feComponentTransfer>` +
        `<feGaussianBlur in="inv" stdDeviation="${num(blur)}"/>` +
        `<feOffset dy="${num(dy)}" result="off"/>` +
        `<feFlood flood-color="${color}" flood-opacity="${num(opacity)}"/>` +
        `<feComposite in2="off" operator="in"/>` +
        `<feComposite in2="SourceAlpha" operator="in" result="sh"/>` +
        `<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="sh"/></feMerge></filter>`;
}

export function clipPath(id, body) {
    return `<clipPath id="${id}">${body}</clipPath>`;
}

export function escapeText(text) {
    return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}
