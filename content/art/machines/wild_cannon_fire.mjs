// WildCannonFire: a pirate battery at dusk. The cannon on the middle reel fires shells that turn
// symbols into wilds and raise the wilds' levels. Symbols are drawn by name (the cannon, its fired
// form, the wild, the seven, the seven bar and the bars by id) with overlays for the levels, plus
// the frame sheet, halos, logo, tips panel and the frames of the five effects.

import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { doc, defs, vGradient, radialGradient, roundRectPath, path, rect, circle, uid, num } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { seven, bar } from '../kit/gems.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { glowBlob, sparkle, rayFan } from '../kit/icons.mjs';
import { raised } from '../kit/panel.mjs';
import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { blurred } from './_bonus_symbols.mjs';
import { machinePieces } from './_machine_frame.mjs';
import { paytablePages } from './_machine_paytable.mjs';

const machine = JSON.parse(readFileSync(fileURLToPath(new URL('../../data/json/wildCannonFire.json', import.meta.url)), 'utf8'));

const S = 200;
const symbols = 'fire_cannon/symbols';
const fx = 'fire_cannon/FireCannon/fx';

// The tiles are shown 1.7 times their cell, so the pictures keep a wide margin.
const inset = (body) => `<g transform="translate(${S * 0.2} ${S * 0.2}) scale(0.6)">${body}</g>`;

// An iron cannon on a wooden carriage, pointing up and to the right; `fired` adds the muzzle flash.
function cannon({ fired = false } = {}) {
    const iron = uid('iron');
    const wood = uid('wood');
    const brass = uid('brass');
    const barrel = `<g transform="rotate(-35 92 122)">` +
        path(roundRectPath(40, 100, 130, 44, 20), { fill: `url(#${iron})`, stroke: '#0d0d12', 'stroke-width': 4 }) +
        rect(150, 94, 22, 56, { rx: 8, fill: `url(#${brass})`, stroke: '#5a3300', 'stroke-width': 3 }) +
        rect(78, 98, 10, 48, { fill: `url(#${brass})` }) + rect(112, 99, 9, 46, { fill: `url(#${brass})` }) +
        circle(40, 122, 16, { fill: `url(#${iron})`, stroke: '#0d0d12', 'stroke-width': 4 }) +
        (fired ? glowBlob(150, 70, 100, '#ffb347') + emoji('collision', 160, 82, 70) : '') + '</g>';
    let spokes = '';
    for (let i = 0; i < 8; i += 1) {
        const a = i * Math.PI / 4;
        spokes += path(`M${num(70)} ${num(160)}L${num(70 + 26 * Math.cos(a))} ${num(160 + 26 * Math.sin(a))}`, { stroke: '#4a2508', 'stroke-width': 5 });
    }
    return defs(vGradient(iron, [[0, '#8a8fa0'], [0.45, '#3a3d48'], [1, '#121318']]) +
        vGradient(wood, [[0, '#c0783a'], [1, '#6a3610']]) + vGradient(brass, GOLD_STOPS)) +
        glowBlob(10, 20, 180, fired ? '#ff7a2a' : '#ff4a2a') +
        path(roundRectPath(40, 140, 120, 30, 10), { fill: `url(#${wood})`, stroke: '#3a1a04', 'stroke-width': 3 }) +
        barrel +
        circle(70, 160, 30, { fill: 'none', stroke: `url(#${wood})`, 'stroke-width': 9 }) + spokes +
        circle(70, 160, 8, { fill: `url(#${brass})` });
}

const wild = () => glowBlob(0, 0, S, '#ff8a1f') + emoji('fire', S * 0.16, S * 0.02, S * 0.68) +
    glyphText('WILD', S / 2, S * 0.78, { size: 54, fill: 'orange', rim: 'gold' });

const sevenBar = () => glowBlob(S * 0.05, S * 0.05, S * 0.9, '#ff5a3c') + seven(S * 0.14, S * 0.02, S * 0.72, { tone: 'red' }) +
    bar(S * 0.18, S * 0.56, S * 0.64, { tone: 'purple', count: 1 });

const BAR_TONES = ['blue', 'green', 'purple'];
const bars = (id) => glowBlob(S * 0.04, S * 0.04, S * 0.92, '#9dc0ff') + bar(-S * 0.06, -S * 0.06, S * 1.12, { tone: BAR_TONES[id], count: id + 1 });

const pictures = {
    cannon: () => cannon(),
    cannon_2: () => cannon({ fired: true }),
    wild,
    seven: () => glowBlob(S * 0.05, S * 0.05, S * 0.9, '#ff5a3c') + seven(S * 0.1, S * 0.08, S * 0.8, { tone: 'red' }),
    seven_bar: sevenBar,
    ...Object.fromEntries([0, 1, 2].map((id) => [`bar_${id}`, () => bars(id)])),
};

// The level overlays sit over the lower part of the cell: a "WILD" ribbon on the plain cannon, a
// multiplier badge on the higher levels.
function ribbonOverlay(label, tone) {
    const plaque = uid('plaque');
    return defs(vGradient(plaque, tone === 'gold' ? GOLD_STOPS : [[0, '#ff7a4a'], [0.5, '#d01c10'], [1, '#7a0804']])) +
        path(roundRectPath(S * 0.2, S * 0.7, S * 0.6, S * 0.2, 14), { fill: `url(#${plaque})`, stroke: '#3a0402', 'stroke-width': 4 }) +
        glyphText(label, S / 2, S * 0.8, { size: 34, fill: tone === 'gold' ? 'red' : 'gold', rim: tone === 'gold' ? null : 'gold' });
}
function badgeOverlay(multiplier) {
    const g = uid('badge');
    return defs(radialGradient(g, [[0, '#fff3a0'], [0.6, '#ffb020'], [1, '#a85d06']])) +
        circle(S * 0.78, S * 0.24, S * 0.16, { fill: `url(#${g})`, stroke: '#5a2a00', 'stroke-width': 4 }) +
        glyphText(`${multiplier}X`, S * 0.78, S * 0.24, { size: 38, fill: 'red', rim: null });
}
const multipliers = [...new Set(machine.symbols.filter((s) => s.type === 'wild').map((s) => s.wildMultiplier ?? 1))];
const overlays = {
    addition_wild: () => ribbonOverlay('WILD', 'red'),
    ...Object.fromEntries(multipliers.map((m) => [`addition_${m}x`, () => badgeOverlay(m)])),
};

const named = (name, body, blur) => ({ path: `${symbols}/${name}${blur ? '_blur' : ''}`, width: S, height: S,
    svg: doc(S, S, blur ? blurred(inset(body)) : inset(body)) });
const symbolEntries = Object.entries(pictures).flatMap(([name, draw]) => [named(name, draw(), false), named(name, draw(), true)]);
// Overlays are not insetted: they mark the cell's corner and foot.
const overlayEntries = Object.entries(overlays).flatMap(([name, draw]) => [false, true].map((blur) => ({
    path: `${symbols}/${name}${blur ? '_blur' : ''}`, width: S, height: S,
    svg: doc(S, S, `<g transform="translate(${S * 0.1} ${S * 0.1}) scale(0.8)">${blur ? blurred(draw()) : draw()}</g>`),
})));

// The effects, eight frames each.
const FRAMES = 8;
const frames = (name, size, draw) => Array.from({ length: FRAMES }, (_, i) => ({
    path: `${fx}/${name}(${i + 1})`, width: size, height: size, svg: doc(size, size, draw(i / (FRAMES - 1), size)),
}));
// The muzzle blast: a flash that swells, then smoke that drifts and thins.
const blast = (t, size) => {
    const c = size / 2;
    const flash = t < 0.5 ? glowBlob(c - size * (0.2 + t), c - size * (0.2 + t), size * (0.4 + 2 * t), '#ffd27a') : '';
    return `<g opacity="${num(1 - t * 0.8)}">` + flash +
        emoji('collision', c - size * (0.15 + 0.25 * t), c - size * (0.35 + 0.25 * t), size * (0.3 + 0.5 * t)) +
        emoji('dashing-away', c - size * 0.45, c + size * (0.05 - 0.2 * t), size * 0.3 * (0.5 + t)) + '</g>';
};
// A shell bursting: a white core, a ring of fire and smoke.
const boom = (t, size) => {
    const c = size / 2;
    const r = size * (0.12 + 0.36 * t);
    return `<g opacity="${num(1 - t * 0.85)}">` + glowBlob(c - r * 1.3, c - r * 1.3, r * 2.6, '#ff7a1a') +
        circle(c, c, r * 0.5 * (1 - t), { fill: '#fff6c0' }) +
        emoji('collision', c - r, c - r, r * 2) + '</g>';
};
// A symbol turning wild: golden rays turning, sparkles flying out.
const burst = (colour) => (t, size) => {
    const c = size / 2;
    let sparks = '';
    for (let k = 0; k < 6; k += 1) {
        const a = k * Math.PI / 3 + t;
        const d = size * (0.1 + 0.35 * t);
        sparks += sparkle(c + d * Math.cos(a) - 16, c + d * Math.sin(a) - 16, 32);
    }
    return `<g opacity="${num(1 - t * 0.7)}"><g transform="rotate(${num(60 * t)} ${c} ${c})">` +
        rayFan(size, size, { count: 16, color: colour, opacity: 0.6 }) + '</g>' +
        glowBlob(c - size * 0.3, c - size * 0.3, size * 0.6, colour) + sparks + '</g>';
};

function shell(w = 64, h = 96) {
    const trail = uid('trail');
    return doc(w, h, defs(vGradient(trail, [[0, '#ffd27a', 0], [1, '#ff6a1a', 0.9]])) +
        path(`M${w * 0.38} 0L${w * 0.62} 0L${w * 0.56} ${h * 0.6}L${w * 0.44} ${h * 0.6}Z`, { fill: `url(#${trail})` }) +
        emoji('bomb', 2, h - w + 2, w - 4));
}

function tips() {
    const plaque = raised({ w: 600, h: 128, r: 30, tone: 'red' });
    // Pictures and the words every language keeps: the cannon's shells turn symbols wild.
    const text = `<g transform="translate(14 4) scale(0.6)">${cannon({ fired: true })}</g>` +
        emoji('bomb', 150, 24, 80) + glyphText('>', 262, 64, { size: 56, fill: 'gold' }) +
        `<g transform="translate(290 -2) scale(0.66)">${wild()}</g>` +
        glyphText('x1 - x10', 500, 64, { size: 44, fill: 'gold', rim: 'gold' });
    return { path: 'fire_cannon/FireCannon/tips', width: plaque.width, height: plaque.height,
        svg: plaque.svg.replace('</svg>', `${text}</svg>`), pad: plaque.pad };
}

// A harbour fort at dusk: cannons on the ramparts at both sides and sparks in the sky.
function scenery(w, h) {
    const fort = (x) => rect(x, h * 0.72, 300, h * 0.28, { fill: '#2a0c10' }) +
        [0, 1, 2, 3, 4].map((k) => rect(x + k * 64, h * 0.68, 40, 30, { fill: '#2a0c10' })).join('');
    return fort(-20) + fort(w - 280) +
        `<g transform="translate(30 ${h * 0.5}) scale(1.2)">${cannon()}</g>` +
        `<g transform="translate(${w - 30} ${h * 0.5}) scale(-1.2 1.2)">${cannon()}</g>` +
        emoji('fire', w * 0.08, h * 0.82, 90) + emoji('fire', w * 0.88, h * 0.82, 90) +
        emoji('collision', w * 0.12, h * 0.12, 90) + emoji('collision', w * 0.82, h * 0.08, 110);
}

// A symbol of the file as the tiles draw it: its picture by name, with the level of a wild.
function symbolPicture(id, x, y, size) {
    const symbol = machine.symbols[id];
    const cats = symbol.category;
    let body = '';
    if (symbol.type === 'wild') {
        const m = symbol.wildMultiplier ?? 1;
        body = (cats.includes('cannon') ? pictures.cannon() : wild()) +
            (cats.includes('cannon') && m === 1 ? overlays.addition_wild() : badgeOverlay(m));
    } else if (symbol.type === 'any') {
        const word = cats.includes('wild') ? 'WILD' : cats.includes('seven') ? '7' : 'BAR';
        body = glyphText('ANY', S / 2, S * 0.3, { size: 64, fill: 'gold', rim: 'gold' }) +
            glyphText(word, S / 2, S * 0.72, { size: 70, fill: 'orange', rim: 'gold' });
    } else if (cats.includes('bar') && cats.includes('seven')) {
        body = sevenBar();
    } else if (cats.includes('bar')) {
        body = bars(Math.min(id, 2));
    } else if (cats.includes('seven')) {
        body = pictures.seven();
    }
    return `<g transform="translate(${num(x)} ${num(y)}) scale(${num(size / S)})">${body}</g>`;
}

// The feature in pictures: the cannon fires shells; a lucky one makes a symbol wild, then raises
// wilds and cannons level by level.
function featurePage() {
    const arrow = (x, y) => glyphText('>', x, y, { size: 50, fill: 'gold' });
    const row = (ids, y) => ids.map((id, k) => symbolPicture(id, 250 + k * 130, y, 104) + (k ? arrow(240 + k * 130, y + 52) : '')).join('');
    return `<g transform="translate(40 120) scale(0.85)">${pictures.cannon_2()}</g>` +
        emoji('bomb', 80, 320, 100) +
        row([0, 6, 7, 8, 9, 10, 11, 12].slice(0, 6), 110) + row([3, 4, 5], 260) +
        glyphText('x1 - x10', 820, 420, { size: 40, fill: 'gold', rim: 'gold' });
}

export default [
    ...paytablePages('游戏界面/paytable/wildCannonFire', { title: 'WILD CANNON FIRE', tone: 'red', machine, picture: symbolPicture, feature: featurePage() }),
    ...symbolEntries,
    ...overlayEntries,
    { path: 'fire_cannon/FireCannon/logo', width: 620, height: 120, svg: doc(620, 120, glyphText('WILD CANNON FIRE', 310, 62, { font: FONTS.slab, size: 48, fill: 'orange', rim: 'gold' })) },
    tips(),
    { path: `${fx}/shell`, width: 64, height: 96, svg: shell() },
    ...frames('fire', 300, blast),
    ...frames('boom', 240, boom),
    ...frames('wild_burst', 320, burst('#ffd64a')),
    ...frames('cannon_burst', 320, burst('#ff7a2a')),
    { path: 'machines/wild_cannon_fire/background', scale: 1, ...sceneBackground({
        top: '#1a0a2e', mid: '#6a1420', bottom: '#1a0408', glow: '#ff6a2a', seed: 41,
        rays: { count: 20, opacity: 0.1 }, scenery: scenery(1600, 720) }) },
    ...machinePieces('wild_cannon_fire', {
        body: [[0, '#7a4a2a'], [0.5, '#4a2410'], [1, '#1e0c04']],
        column: [[0, '#c9b89a'], [0.22, '#f4ead6'], [0.5, '#fffaf0'], [0.78, '#f4ead6'], [1, '#c9b89a']],
        haloColour: '#ffb347', bigHaloColour: '#ff6a1a',
    }),
];
