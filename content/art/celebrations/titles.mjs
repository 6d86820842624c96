// Win celebration lettering. Each title is one picture per letter, so the letters can spin, drop and
// bounce on their own; each title has its own colour. The jackpot board's title comes in three parts
// that swell apart, and the board's light streak sits behind its number.

import { glyphText } from '../kit/text.mjs';
import { doc, defs, radialGradient, vGradient, ellipse, circle, path, rect, uid } from '../kit/svg.mjs';
import { coin } from '../kit/icons.mjs';

const LETTER_H = 132;
const LETTER_SIZE = 116;

// Cell widths follow the letter, so a title spaces evenly when its letters sit side by side.
const WIDTH = { B: 88, I: 52, G: 92, W: 128, N: 92, M: 116, E: 80, A: 96, P: 88, C: 88 };

const letters = (title, word, options) => [...word].map((ch, i) => {
    const w = Math.round(WIDTH[ch] + LETTER_SIZE / 5);
    return {
        path: `celebrations/${title}/${i}`, width: w, height: LETTER_H,
        svg: doc(w, LETTER_H, glyphText(ch, w / 2, LETTER_H / 2, { size: LETTER_SIZE, rim: 'gold', ...options })),
    };
});

const part = (path, text, width, options) => ({
    path, width, height: 120,
    svg: doc(width, 120, glyphText(text, width / 2, 60, { size: 96, rim: 'gold', ...options })),
});

function streak(w, h) {
    const g = uid('streak');
    return defs(radialGradient(g, [[0, '#ffffff', 1], [0.25, '#fff3b0', 0.85], [0.6, '#ffc83a', 0.35], [1, '#ff9d00', 0]])) +
        ellipse(w / 2, h / 2, w / 2, h / 2, { fill: `url(#${g})` });
}

// A festive bauble hanging from a gold cord: the cord's top is the pivot it swings about.
function bauble(w, h, body, shine) {
    const g = uid('bauble');
    const gloss = uid('gloss');
    const r = w / 2 - 3;
    const cy = h - r - 3;
    return defs(radialGradient(g, [[0, shine], [0.55, body], [1, '#3a0a2e']], { cx: 0.38, cy: 0.35, r: 0.75 }) +
                radialGradient(gloss, [[0, '#ffffff', 0.9], [1, '#ffffff', 0]])) +
        rect(w / 2 - 2, 0, 4, cy - r + 4, { fill: '#ffd64a', stroke: '#a85d06', 'stroke-width': 1 }) +
        rect(w / 2 - 9, cy - r - 6, 18, 14, { rx: 3, fill: '#ffd64a', stroke: '#a85d06', 'stroke-width': 2 }) +
        circle(w / 2, cy, r, { fill: `url(#${g})`, stroke: '#2a0f3d', 'stroke-width': 3 }) +
        path(`M ${3 + r * 0.35} ${cy} Q ${w / 2} ${cy + r * 0.35} ${w - 3 - r * 0.35} ${cy}`,
             { fill: 'none', stroke: '#ffd64a', 'stroke-width': 5, 'stroke-linecap': 'round' }) +
        ellipse(w / 2 - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18, { fill: `url(#${gloss})` });
}

// One tongue of flame, bright at its root.
function flame(w, h) {
    const g = uid('flame');
    return defs(vGradient(g, [[0, '#ff5a00', 0], [0.3, '#ff8a00', 0.85], [0.75, '#ffd64a', 1], [1, '#fff8c9', 1]])) +
        path(`M ${w / 2} 0 C ${w * 0.75} ${h * 0.3} ${w} ${h * 0.55} ${w * 0.82} ${h * 0.82} ` +
             `C ${w * 0.7} ${h} ${w * 0.3} ${h} ${w * 0.18} ${h * 0.82} C 0 ${h * 0.55} ${w * 0.3} ${h * 0.35} ${w / 2} 0 Z`,
             { fill: `url(#${g})` });
}

// The coin turning about its upright axis, one frame a twelfth of a turn, then resting face on:
// "celebrations/coin_spin(1)" to "(24)".
const SPIN_FRAMES = 12;
const REST_FRAMES = 12;
const coinFrames = () => Array.from({ length: SPIN_FRAMES + REST_FRAMES }, (_, i) => {
    const turn = i < SPIN_FRAMES ? i / SPIN_FRAMES : 0;
    const squeeze = Math.max(0.08, Math.abs(Math.cos(turn * Math.PI * 2)));
    const body = `<g transform="translate(36 0) scale(${squeeze.toFixed(4)} 1) translate(-36 0)">${coin(0, 0, 72)}</g>`;
    return { path: `celebrations/coin_spin(${i + 1})`, width: 72, height: 72, svg: doc(72, 72, body) };
});

export default [
    ...letters('big_win', 'BIGWIN', { fill: 'gold' }),
    ...letters('mega_win', 'MEGAWIN', { fill: 'purple' }),
    ...letters('epic_win', 'EPICWIN', { fill: 'red' }),
    part('celebrations/jackpot/left', 'HUGE', 250, { fill: 'blue' }),
    part('celebrations/jackpot/middle', 'JACKPOT', 420, { fill: 'gold' }),
    part('celebrations/jackpot/right', 'WIN', 236, { fill: 'blue' }),
    { path: 'celebrations/light_streak', width: 512, height: 96, scale: 1, svg: doc(512, 96, streak(512, 96)) },
    { path: 'celebrations/coin', width: 72, height: 72, svg: doc(72, 72, coin(0, 0, 72)) },
    { path: 'celebrations/bauble_red', width: 72, height: 150, svg: doc(72, 150, bauble(72, 150, '#e0203c', '#ffb3c0')) },
    { path: 'celebrations/bauble_blue', width: 72, height: 150, svg: doc(72, 150, bauble(72, 150, '#2f6bff', '#b8d4ff')) },
    ...coinFrames(),
    { path: 'celebrations/flame', width: 40, height: 64, svg: doc(40, 64, flame(40, 64)) },
];
