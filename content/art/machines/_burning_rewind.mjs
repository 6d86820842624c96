// BurningRewind's drawings, shared by its built-in effects and its downloaded package: the symbols
// (by id: the plain wild, the four level wilds, two sevens, three bars, the "any" symbols and the
// blank) and the fire pieces.

import { doc, defs, vGradient, radialGradient, path, circle, uid, num } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { seven, bar } from '../kit/gems.mjs';
import { glyphText } from '../kit/text.mjs';
import { glowBlob, sparkle } from '../kit/icons.mjs';
import { blurred } from './_bonus_symbols.mjs';

export const S = 200;

// The tiles are shown 1.4 times their cell: the pictures keep a margin.
const inset = (body) => `<g transform="translate(${S * 0.14} ${S * 0.14}) scale(0.72)">${body}</g>`;

const flameWild = (label, light) => glowBlob(0, 0, S, light) + emoji('fire', S * 0.14, S * 0.0, S * 0.72) +
    glyphText('WILD', S / 2, S * 0.76, { size: 50, fill: 'orange', rim: 'gold' }) +
    (label ? glyphText(label, S * 0.8, S * 0.18, { size: 42, fill: 'red', rim: 'gold' }) : '');

const anyOf = (word) => glyphText('ANY', S / 2, S * 0.3, { size: 64, fill: 'gold', rim: 'gold' }) +
    glyphText(word, S / 2, S * 0.72, { size: 70, fill: 'orange', rim: 'gold' });

const bodies = [
    () => flameWild('', '#ffb347'),
    () => flameWild('2X', '#ff9a3c'),
    () => flameWild('3X', '#ff7a2a'),
    () => flameWild('5X', '#ff4a1a'),
    () => flameWild('10X', '#ff2a6a') + sparkle(S * 0.04, S * 0.5, S * 0.22) + sparkle(S * 0.74, S * 0.46, S * 0.2),
    () => glowBlob(S * 0.05, S * 0.05, S * 0.9, '#ff5a3c') + seven(S * 0.1, S * 0.08, S * 0.8, { tone: 'red' }),
    () => glowBlob(S * 0.05, S * 0.05, S * 0.9, '#5ab8ff') + seven(S * 0.1, S * 0.08, S * 0.8, { tone: 'blue' }),
    () => glowBlob(S * 0.04, S * 0.04, S * 0.92, '#ffb35a') + bar(-S * 0.06, -S * 0.06, S * 1.12, { tone: 'orange', count: 3 }),
    () => glowBlob(S * 0.04, S * 0.04, S * 0.92, '#ffb35a') + bar(-S * 0.06, -S * 0.06, S * 1.12, { tone: 'red', count: 2 }),
    () => glowBlob(S * 0.04, S * 0.04, S * 0.92, '#ffb35a') + bar(-S * 0.06, -S * 0.06, S * 1.12, { tone: 'purple', count: 1 }),
    () => anyOf('7'),
    () => anyOf('BAR'),
    () => anyOf('WILD'),
    () => '',
];

// Symbol `id` drawn at (x, y) in a `size` cell, as on the reels.
export const symbolPicture = (id, x, y, size) =>
    `<g transform="translate(${num(x)} ${num(y)}) scale(${num(size / S)})">${bodies[id] ? bodies[id]() : ''}</g>`;

// The sheets, one picture a symbol id.
export const symbolSheets = (folder) => bodies.flatMap((body, id) => [
    { path: `${folder}/${id}`, width: S, height: S, svg: doc(S, S, inset(body())) },
    { path: `${folder}_blur/${id}`, width: S, height: S, svg: doc(S, S, id === bodies.length - 1 ? '' : blurred(inset(body()))) },
]);

// A wall of flames `w` wide: tongues that rise and fall with the phase t (0 to 1).
export function flameWall(w, h, t, { tongues = 12, seed = 1 } = {}) {
    const g = uid('flame');
    let body = '';
    for (let i = 0; i < tongues; i += 1) {
        const x = (i + 0.5) * w / tongues;
        const rise = 0.55 + 0.45 * Math.abs(Math.sin((t * 2 + i * 0.37 + seed) * Math.PI));
        const top = h * (1 - rise);
        const half = w / tongues * 0.75;
        body += path(`M${num(x - half)} ${h}Q${num(x - half * 0.6)} ${num(top + h * 0.3)} ${num(x)} ${num(top)}` +
            `Q${num(x + half * 0.6)} ${num(top + h * 0.3)} ${num(x + half)} ${h}Z`, { fill: `url(#${g})`, opacity: 0.9 });
    }
    return defs(vGradient(g, [[0, '#fff3a0'], [0.35, '#ffb020'], [0.75, '#ff4a10'], [1, '#b01000', 0.6]])) + body;
}

// A ring of fire round a reel: flames along the four sides of a `w` x `h` frame.
export function fireFrame(w, h, t) {
    const side = (x, y, len, angle, seed) => `<g transform="translate(${num(x)} ${num(y)}) rotate(${angle})">` +
        flameWall(len, 40, t, { tongues: Math.round(len / 30), seed }) + '</g>';
    return side(0, 40, w, 0, 1) + side(w, h - 40, w, 180, 2) + side(40, h, h, 270, 3) + side(w - 40, 0, h, 90, 4);
}

// A burst: a hot core that swells and fades with t.
export function burst(size, t, colour) {
    const c = size / 2;
    const r = size * (0.15 + 0.35 * t);
    const g = uid('burst');
    return `<g opacity="${num(1 - 0.85 * t)}">` + defs(radialGradient(g, [[0, '#fffbe0'], [0.4, colour], [1, colour, 0]])) +
        circle(c, c, r, { fill: `url(#${g})` }) + emoji('collision', c - r * 0.8, c - r * 0.8, r * 1.6) + '</g>';
}
