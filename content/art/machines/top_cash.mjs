// TopCash: a vault of green notes and gold. The symbols by id (the blank, the doubling wild, the
// gold seven, the triple, double and single bars, the bonus money bag, and sprite 7, the bonus's
// glowing overlay), their blurred roll forms, the frame pieces of the scene row, the logo, line
// overlay and money lights, and the amazing cash bonus: its board, bank notes, look-up strip,
// offer numbers and the candidate items, drawn from the shipped machine file's offer items.

import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { doc, defs, translate, vGradient, radialGradient, roundRectPath, path, rect, circle, uid } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { seven, bar } from '../kit/gems.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { glowBlob, sparkle } from '../kit/icons.mjs';
import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { machinePieces } from './_machine_frame.mjs';
import { paytablePages, anyBars } from './_machine_paytable.mjs';

const machine = JSON.parse(readFileSync(fileURLToPath(new URL('../../data/json/TopCash.json', import.meta.url)), 'utf8'));

const S = 200;
const symbols = 'fire_cannon/TopCash/symbols';
const dir = 'fire_cannon/TopCash';

const rollBlur = (body) => {
    const f = uid('roll');
    return `<defs><filter id="${f}" x="-20%" y="-40%" width="140%" height="180%"><feGaussianBlur stdDeviation="0 9"/></filter></defs>` +
        `<g filter="url(#${f})" opacity="0.92">${body}</g>`;
};
const inset = (body) => `<g transform="translate(${S * 0.08} ${S * 0.08}) scale(0.84)">${body}</g>`;

const bodies = [
    () => '',
    () => glowBlob(0, 0, S, '#ffe066') + emoji('money-bag', S * 0.16, S * 0.02, S * 0.66) +
        glyphText('WILD', S / 2, S * 0.82, { size: 46, fill: 'gold', rim: 'gold' }),
    () => glowBlob(S * 0.05, S * 0.05, S * 0.9, '#7dff9a') + seven(S * 0.1, S * 0.08, S * 0.8, { tone: 'green' }),
    () => glowBlob(S * 0.1, S * 0.1, S * 0.8, '#ffe066') + bar(S * 0.05, S * 0.05, S * 0.9, { tone: 'gold', count: 3 }),
    () => glowBlob(S * 0.1, S * 0.1, S * 0.8, '#7dff9a') + bar(S * 0.05, S * 0.05, S * 0.9, { tone: 'green', count: 2 }),
    () => glowBlob(S * 0.1, S * 0.1, S * 0.8, '#8ac8ff') + bar(S * 0.05, S * 0.05, S * 0.9, { tone: 'blue', count: 1 }),
    () => glowBlob(0, 0, S, '#ffb347') + emoji('dollar-banknote', S * 0.14, S * 0.08, S * 0.72) +
        glyphText('BONUS', S / 2, S * 0.84, { size: 42, fill: 'orange', rim: 'gold' }),
    // The bonus's overlay: a ring of sparkles that pulses on its own material.
    () => sparkle(S * 0.02, S * 0.04, S * 0.26) + sparkle(S * 0.74, S * 0.06, S * 0.22) + sparkle(S * 0.7, S * 0.58, S * 0.2) +
        sparkle(S * 0.06, S * 0.6, S * 0.18),
];
// A symbol of the file as the paytable shows it: its reel picture, and for the any-bar one bar of
// each tone under "ANY".
function symbolPicture(id, x, y, size) {
    const body = machine.symbols[id]?.type === 'any' ? anyBars(S, ['gold', 'green', 'blue']) : inset(bodies[id]?.() ?? '');
    return `<g transform="translate(${x} ${y}) scale(${size / S})">${body}</g>`;
}

const symbolEntries = bodies.flatMap((body, id) => [
    { path: `${symbols}/${id}`, width: S, height: S, svg: doc(S, S, inset(body())) },
    { path: `${symbols}_blur/${id}`, width: S, height: S, svg: doc(S, S, id === 0 ? '' : rollBlur(inset(body()))) },
]);

function scenery(w, h) {
    return emoji('money-bag', -10, h * 0.52, 260) + emoji('money-bag', w - 250, h * 0.52, 260) +
        emoji('dollar-banknote', w * 0.1, h * 0.1, 120) + emoji('dollar-banknote', w * 0.82, h * 0.12, 110) +
        emoji('coin', w * 0.16, h * 0.76, 90) + emoji('coin', w * 0.78, h * 0.8, 80);
}
const background = () => sceneBackground({
    top: '#04210f', mid: '#0b5a2a', bottom: '#021208', glow: '#ffd64a', seed: 61,
    rays: { count: 26, opacity: 0.12 }, scenery: scenery(1600, 720),
});

function banknote(w = 150, h = 80) {
    const g = uid('note');
    return doc(w, h, defs(vGradient(g, [[0, '#b8f5b0'], [0.5, '#3fae4a'], [1, '#1c6e2a']])) +
        path(roundRectPath(3, 3, w - 6, h - 6, 8), { fill: `url(#${g})`, stroke: '#0c3a18', 'stroke-width': 3 }) +
        circle(w / 2, h / 2, h * 0.3, { fill: '#e8ffe0', stroke: '#0c3a18', 'stroke-width': 2 }) +
        glyphText('$', w / 2, h / 2, { font: FONTS.slab, size: h * 0.42, fill: 'green' }) +
        glyphText('100', w * 0.18, h * 0.26, { size: h * 0.2, fill: 'white' }) + glyphText('100', w * 0.82, h * 0.74, { size: h * 0.2, fill: 'white' }));
}
function panelBody(w, h, top, bottom, r = 24) {
    const g = uid('panel');
    const rim = uid('rim');
    return defs(vGradient(g, [[0, top], [1, bottom]]) + vGradient(rim, GOLD_STOPS)) +
        path(roundRectPath(2, 2, w - 4, h - 4, r), { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
        path(roundRectPath(9, 9, w - 18, h - 18, r - 6), { fill: `url(#${g})` });
}
const panel = (w, h, top, bottom, r) => doc(w, h, panelBody(w, h, top, bottom, r));
// Item j of the file: a cash item shows its value in bets, a multiplier its factor.
function item(j) {
    const kind = machine.offer_items_type[j];
    const value = machine.offer_items_value[j];
    const cash = kind === 1;
    const label = cash ? `${value} BET${value === 1 ? '' : 'S'}` : `x${value}`;
    return doc(180, 120, panelBody(180, 120, cash ? '#1c8a3a' : '#8e2bd8', cash ? '#0a3a18' : '#3a0a5a', 18) +
        (cash ? emoji('dollar-banknote', 60, 8, 60) : emoji('glowing-star', 10, 30, 56)) +
        glyphText(label, cash ? 90 : 112, cash ? 88 : 60, { font: FONTS.slab, size: cash ? 28 : 48, fill: 'gold', rim: 'gold' }));
}
const offerNumber = (k) => doc(400, 80, k === 0 ? '' : glyphText(`OFFER ${k}`, 200, 40, { font: FONTS.slab, size: 58, fill: 'gold', rim: 'gold' }));
function arrow(size = 60) {
    const gold = uid('gold');
    return doc(size, size, defs(vGradient(gold, GOLD_STOPS)) +
        path(`M${size / 2} 6L${size - 6} ${size * 0.55}L${size * 0.64} ${size * 0.55}L${size * 0.64} ${size - 6}L${size * 0.36} ${size - 6}L${size * 0.36} ${size * 0.55}L6 ${size * 0.55}Z`,
            { fill: `url(#${gold})`, stroke: GOLD_EDGE, 'stroke-width': 3, 'stroke-linejoin': 'round' }));
}
function strip(text) {
    const g = uid('strip');
    return doc(1280, 110, defs(vGradient(g, [[0, '#1c6e30'], [1, '#04210f']])) + rect(0, 0, 1280, 110, { fill: `url(#${g})` }) +
        rect(0, 0, 1280, 6, { fill: '#ffd64a' }) + glyphText(text, 640, 56, { font: FONTS.slab, size: 54, fill: 'gold', rim: 'gold' }));
}
function overlay(w = 900, h = 60) {
    const g = uid('ov');
    return doc(w, h, defs(vGradient(g, [[0, '#fff3a0', 0], [0.5, '#ffd64a', 0.35], [1, '#fff3a0', 0]])) +
        rect(0, h * 0.3, w, h * 0.4, { fill: `url(#${g})` }));
}

export default [
    ...paytablePages('游戏界面/paytable/TopCash', { title: 'TOP CASH', tone: 'green', machine, picture: symbolPicture }),
    ...symbolEntries,
    ...machinePieces('top_cash', {
        body: [[0, '#3fae4a'], [0.5, '#1c6e2a'], [1, '#0a3a18']],
        column: [[0, '#c8d8c0'], [0.22, '#f4faf0'], [0.5, '#ffffff'], [0.78, '#f4faf0'], [1, '#c8d8c0']],
        haloColour: '#ffe066', bigHaloColour: '#7dff9a',
    }),
    { path: 'machines/top_cash/background', scale: 1, ...background() },
    { path: `${dir}/logo`, width: 620, height: 124, svg: doc(620, 124, emoji('money-bag', 0, 16, 92) + emoji('money-bag', 528, 16, 92) +
        glyphText('TOP CASH', 310, 62, { font: FONTS.slab, size: 84, fill: 'gold', rim: 'gold' })) },
    { path: `${dir}/line_overlay`, width: 900, height: 60, scale: 1, svg: overlay() },
    { path: `${dir}/shiny_money`, width: 70, height: 70, svg: doc(70, 70, glowBlob(0, 0, 70, '#fff3a0') + emoji('coin', 12, 12, 46)) },
    { path: `${dir}/bonus/lookup`, width: 1280, height: 110, scale: 1, svg: strip('LOOK UP! AMAZING CASH BONUS') },
    { path: `${dir}/bonus/congratulation`, width: 1280, height: 110, scale: 1, svg: strip('CONGRATULATIONS!') },
    { path: `${dir}/bonus/arrow`, width: 60, height: 60, svg: arrow() },
    { path: `${dir}/bonus/board`, width: 1280, height: 720, scale: 1, svg: doc(1280, 720,
        rect(0, 0, 1280, 720, { fill: '#03160a' }) + translate(50, 60, panelBody(1180, 640, '#0e4a22', '#021208', 30))) },
    { path: `${dir}/bonus/title`, width: 760, height: 110, svg: doc(760, 110, glyphText('AMAZING CASH', 380, 56, { font: FONTS.slab, size: 72, fill: 'gold', rim: 'gold' })) },
    { path: `${dir}/bonus/banknote`, width: 150, height: 80, svg: banknote() },
    { path: `${dir}/bonus/display`, width: 540, height: 110, svg: panel(540, 110, '#021208', '#0a3a18', 20) },
    ...[0, 1, 2, 3, 4].map((k) => ({ path: `${dir}/bonus/offer/${k}`, width: 400, height: 80, svg: offerNumber(k) })),
    ...machine.offer_items_type.map((_, j) => ({ path: `${dir}/bonus/item/${j}`, width: 180, height: 120, svg: item(j) })),
];
