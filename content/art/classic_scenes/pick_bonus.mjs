// The pirate pick bonus: eight closed treasure chests that cover the prizes ("游戏界面/宝箱/chest_<k>"),
// the open chest of a coin prize and of a multiplier prize ("游戏界面/宝箱/coins", ".../multiplier"), and
// the parchment of the welcome bubbles (".../bubble"). Chests are 180 x 160 units.

import { doc, defs, vGradient, radialGradient, roundRectPath, path, rect, circle, ellipse, uid } from '../kit/svg.mjs';
import { glowBlob, coinStack, sparkle } from '../kit/icons.mjs';
import { emoji } from '../kit/emoji.mjs';

const W = 180;
const H = 160;

// Wood tones and band metals, so no two chests look alike.
const WOODS = [
    ['#a0521d', '#5c2a0b'], ['#8b4513', '#4a1f06'], ['#b5651d', '#6b3410'], ['#7a3b12', '#3d1a05'],
    ['#9c4a24', '#52210c'], ['#a86b2d', '#5e3713'], ['#85431f', '#43200a'], ['#b0562a', '#5f2a10'],
];
const BANDS = [
    ['#fff8c9', '#ffd64a', '#a85d06'], ['#f4f4f4', '#b9c2cc', '#5d6670'], ['#fff8c9', '#ffd64a', '#a85d06'],
    ['#ffe0c2', '#d98b4a', '#7a3b12'], ['#f4f4f4', '#b9c2cc', '#5d6670'], ['#fff8c9', '#ffd64a', '#a85d06'],
    ['#ffe0c2', '#d98b4a', '#7a3b12'], ['#f4f4f4', '#b9c2cc', '#5d6670'],
];

function chestBody(wood, band, { open = false } = {}) {
    const w = uid('wood');
    const b = uid('band');
    const lid = open
        ? path(`M22 34 L158 34 L150 4 L30 4 Z`, { fill: `url(#${w})`, stroke: '#2a1203', 'stroke-width': 3 })
        : path(`M18 70 L18 50 Q90 6 162 50 L162 70 Z`, { fill: `url(#${w})`, stroke: '#2a1203', 'stroke-width': 3 });
    const lidBands = open ? '' :
        rect(40, 22, 16, 48, { fill: `url(#${b})` }) + rect(124, 22, 16, 48, { fill: `url(#${b})` });
    return defs(vGradient(w, [[0, wood[0]], [1, wood[1]]]) + vGradient(b, [[0, band[0]], [0.5, band[1]], [1, band[2]]])) +
        ellipse(90, 150, 78, 9, { fill: '#000000', opacity: 0.35 }) +
        lid + lidBands +
        path(roundRectPath(14, 66, 152, 82, 10), { fill: `url(#${w})`, stroke: '#2a1203', 'stroke-width': 3 }) +
        rect(40, 66, 16, 82, { fill: `url(#${b})` }) + rect(124, 66, 16, 82, { fill: `url(#${b})` }) +
        rect(14, 66, 152, 10, { fill: `url(#${b})`, opacity: 0.9 }) +
        path(roundRectPath(74, 80, 32, 36, 6), { fill: `url(#${b})`, stroke: '#2a1203', 'stroke-width': 2 }) +
        circle(90, 94, 5, { fill: '#2a1203' }) + rect(88, 96, 4, 12, { fill: '#2a1203' }) +
        path('M22 84 H160', { stroke: '#ffffff', 'stroke-width': 3, opacity: 0.15 });
}

function closedChest(k) {
    return doc(W, H, chestBody(WOODS[k], BANDS[k]));
}

function openChest(prize) {
    const glow = uid('glow');
    return doc(W, H, defs(radialGradient(glow, [[0, '#fff6b0'], [1, '#ffb300']])) +
        glowBlob(10, -10, 160, '#ffd64a') +
        chestBody(WOODS[0], BANDS[0], { open: true }) +
        ellipse(90, 40, 62, 14, { fill: `url(#${glow})`, opacity: 0.85 }) +
        prize + sparkle(20, 10, 26) + sparkle(140, 20, 22));
}

function bubble() {
    const p = uid('paper');
    const w = 560;
    const h = 150;
    return doc(w, h, defs(vGradient(p, [[0, '#fff4d6'], [1, '#e8c98a']])) +
        path(roundRectPath(6, 6, w - 12, h - 30, 26), { fill: `url(#${p})`, stroke: '#7a3b12', 'stroke-width': 6 }) +
        path(`M${w / 2 - 24} ${h - 26} L${w / 2} ${h - 4} L${w / 2 + 24} ${h - 26} Z`, { fill: '#e8c98a', stroke: '#7a3b12', 'stroke-width': 6 }) +
        rect(w / 2 - 30, h - 32, 60, 8, { fill: '#e8c98a' }));
}

export default [
    ...WOODS.map((_, k) => ({ path: `游戏界面/宝箱/chest_${k}`, width: W, height: H, svg: closedChest(k) })),
    { path: '游戏界面/宝箱/coins', width: W, height: H, svg: openChest(coinStack(44, -6, 92)) },
    { path: '游戏界面/宝箱/multiplier', width: W, height: H, svg: openChest(emoji('gem-stone', 52, -4, 76)) },
    { path: '游戏界面/宝箱/bubble', width: 560, height: 150, svg: bubble() },
];
