// Win celebration lettering. Each title is one picture per letter, so the letters can spin, drop and
// bounce on their own; each title has its own colour. The jackpot board's title comes in three parts
// that swell apart, and the board's light streak sits behind its number.

import { glyphText } from '../kit/text.mjs';
import { doc, defs, radialGradient, ellipse, uid } from '../kit/svg.mjs';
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

export default [
    ...letters('big_win', 'BIGWIN', { fill: 'gold' }),
    ...letters('mega_win', 'MEGAWIN', { fill: 'purple' }),
    ...letters('epic_win', 'EPICWIN', { fill: 'red' }),
    part('celebrations/jackpot/left', 'HUGE', 250, { fill: 'blue' }),
    part('celebrations/jackpot/middle', 'JACKPOT', 420, { fill: 'gold' }),
    part('celebrations/jackpot/right', 'WIN', 236, { fill: 'blue' }),
    { path: 'celebrations/light_streak', width: 512, height: 96, scale: 1, svg: doc(512, 96, streak(512, 96)) },
    { path: 'celebrations/coin', width: 72, height: 72, svg: doc(72, 72, coin(0, 0, 72)) },
];
