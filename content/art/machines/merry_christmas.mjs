// MerryChirsmas: a snowy night in green and red. The symbols drawn by name (Santa the wild with his
// x2 badge, the red seven, the triple, double and single bars, each with a blurred roll form), the
// gift sheet (sack, bell, bar track and fill, the gift and its blurred form), the garland, logo and
// bulbs, Santa's two frame animations, the frame pieces of the scene row, and the gift-box wheel:
// boxes opening frame by frame, the multiplier and digit sprites and the wheel, whose segments show
// the multipliers of the shipped machine file.

import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { doc, defs, vGradient, radialGradient, roundRectPath, path, rect, circle, uid, num } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { seven, bar } from '../kit/gems.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { bulb, glowBlob, sparkle } from '../kit/icons.mjs';
import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { machinePieces } from './_machine_frame.mjs';
import { paytablePages, anyBars } from './_machine_paytable.mjs';

const machine = JSON.parse(readFileSync(fileURLToPath(new URL('../../data/json/MerryChirsmas.json', import.meta.url)), 'utf8'));
const wheelMultipliers = machine.bonus_wheel_multiplier[0];

const S = 200;
const symbols = 'fire_cannon/圣诞主题/符号';
const plugin = 'fire_cannon/圣诞主题/chrismax_plugin';
const themeDir = 'fire_cannon/圣诞主题';
const bonusDir = 'fire_cannon/圣诞主题/bonus';

const rollBlur = (body) => {
    const f = uid('roll');
    return `<defs><filter id="${f}" x="-20%" y="-40%" width="140%" height="180%"><feGaussianBlur stdDeviation="0 9"/></filter></defs>` +
        `<g filter="url(#${f})" opacity="0.92">${body}</g>`;
};
// The reels show their tiles half as large again, so the pictures keep a margin in their cell.
const inset = (body) => `<g transform="translate(${S * 0.17} ${S * 0.17}) scale(0.66)">${body}</g>`;

const santa = () => glowBlob(0, 0, S, '#ff8a8a') + emoji('santa-claus', S * 0.1, S * 0.02, S * 0.8) +
    glyphText('WILD', S / 2, S * 0.86, { size: 44, fill: 'red', rim: 'gold' });
const redSeven = () => glowBlob(S * 0.05, S * 0.05, S * 0.9, '#ff5a6a') + seven(S * 0.1, S * 0.08, S * 0.8, { tone: 'red' }) +
    emoji('snowflake', S * 0.68, S * 0.04, S * 0.26);
const bars = (count, tone, glowColour) => () => glowBlob(S * 0.1, S * 0.1, S * 0.8, glowColour) + bar(S * 0.05, S * 0.05, S * 0.9, { tone, count });

const drawn = {
    wild: santa,
    seven: redSeven,
    bar_3: bars(3, 'red', '#ff7a7a'),
    bar_4: bars(2, 'green', '#7aff9a'),
    bar_5: bars(1, 'blue', '#8ac8ff'),
};

const badge = () => {
    const g = uid('badge');
    return defs(radialGradient(g, [[0, '#fff6a0'], [0.6, '#ffb000'], [1, '#b35a00']])) +
        circle(S * 0.8, S * 0.2, S * 0.16, { fill: `url(#${g})`, stroke: GOLD_EDGE, 'stroke-width': 3 }) +
        glyphText('x2', S * 0.8, S * 0.2, { size: 34, fill: 'white', rim: 'gold' });
};

// A symbol of the file as the paytable shows it: drawn by the name the reels give it (a bar by its
// id), and the any-bar symbol as one bar of each tone.
function symbolPicture(id, x, y, size) {
    const symbol = machine.symbols[id];
    const name = symbol.category[0] === 'bar' ? `bar_${id}` : symbol.category[0];
    const body = symbol.type === 'any' ? anyBars(S, ['red', 'green', 'blue']) : drawn[name]?.() ?? '';
    return `<g transform="translate(${num(x)} ${num(y)}) scale(${num(size / S)})">${body}</g>`;
}

const symbolEntries = Object.entries(drawn).flatMap(([name, body]) => [
    { path: `${symbols}/${name}`, width: S, height: S, svg: doc(S, S, inset(body())) },
    { path: `${symbols}/${name}_blur`, width: S, height: S, svg: doc(S, S, rollBlur(inset(body()))) },
]).concat([
    { path: `${symbols}/addition_2x`, width: S, height: S, svg: doc(S, S, inset(badge())) },
    { path: `${symbols}/addition_2x_blur`, width: S, height: S, svg: doc(S, S, rollBlur(inset(badge()))) },
]);

// The gift sheet: 0 the sack, 1 the bell, 2 the bar's track, 3 its fill, 4 the gift, 5 the blurred gift.
function track(w, h) {
    const g = uid('trk');
    let marks = '';
    for (let i = 1; i < 8; i += 1) marks += rect(6, h - 6 - (h - 12) * i / 8, w - 12, 2, { fill: '#ffffff', opacity: 0.35 });
    return doc(w, h, defs(vGradient(g, GOLD_STOPS)) + path(roundRectPath(0, 0, w, h, w / 2), { fill: `url(#${g})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
        path(roundRectPath(4, 4, w - 8, h - 8, w / 2 - 4), { fill: '#1a0a10' }) + marks);
}
function fill(w, h) {
    const g = uid('fill');
    return doc(w, h, defs(vGradient(g, [[0, '#ff9aa8'], [0.5, '#e0182c'], [1, '#7a0010']])) +
        path(roundRectPath(0, 0, w, h, w / 2), { fill: `url(#${g})` }) + rect(w * 0.25, 6, w * 0.18, h - 12, { fill: '#ffffff', opacity: 0.35 }));
}
const gift = (size) => doc(size, size, emoji('wrapped-gift', 0, 0, size));
const pluginSheet = [
    { path: `${plugin}/0`, width: 150, height: 150, svg: doc(150, 150, glowBlob(0, 0, 150, '#ffd64a') + emoji('christmas-tree', 10, 4, 130) + emoji('wrapped-gift', 78, 80, 64) + emoji('wrapped-gift', 8, 86, 56)) },
    { path: `${plugin}/1`, width: 70, height: 70, svg: doc(70, 70, emoji('bell', 4, 4, 62)) },
    { path: `${plugin}/2`, width: 44, height: 300, svg: track(44, 300) },
    { path: `${plugin}/3`, width: 36, height: 292, svg: fill(36, 292) },
    { path: `${plugin}/4`, width: 50, height: 50, svg: gift(50) },
    { path: `${plugin}/5`, width: 50, height: 50, svg: doc(50, 50, rollBlur(emoji('wrapped-gift', 0, 0, 50))) },
];

// The garland over and under the frame: fir with coloured bulbs.
const bulbColours = ['#ff3b3b', '#ffd64a', '#3bd16f', '#4aa8ff'];
function colourBulb(size, colour) {
    const g = uid('cb');
    return doc(size, size, defs(radialGradient(g, [[0, '#ffffff'], [0.35, colour], [1, '#200000']], { cx: 0.35, cy: 0.3 })) +
        circle(size / 2, size / 2, size / 2 - 1, { fill: `url(#${g})` }));
}
function garland(w, h) {
    const g = uid('fir');
    let body = path(roundRectPath(0, h * 0.25, w, h * 0.5, h * 0.25), { fill: `url(#${g})` });
    for (let i = 0; i < 40; i += 1) {
        const x = 10 + (w - 20) * i / 39;
        body += circle(x, h * 0.5 + (i % 2 ? -6 : 6), 7, { fill: '#1e7a34', opacity: 0.8 });
    }
    for (let i = 0; i < 20; i += 1) {
        const x = 24 + (w - 48) * i / 19;
        const c = bulbColours[i % 4];
        const b = uid('gb');
        body += defs(radialGradient(b, [[0, '#ffffff'], [0.4, c], [1, c, 0]])) + circle(x, h * 0.5, 11, { fill: `url(#${b})` });
    }
    return doc(w, h, defs(vGradient(g, [[0, '#3fb55a'], [0.5, '#1c6e30'], [1, '#0c3a18']])) + body);
}

function scenery(w, h) {
    return emoji('christmas-tree', -20, h * 0.36, 340) + emoji('christmas-tree', w - 320, h * 0.36, 340) +
        emoji('snowman', w * 0.1, h * 0.62, 200) + emoji('wrapped-gift', w * 0.82, h * 0.72, 150) +
        emoji('snowflake', w * 0.05, h * 0.08, 70) + emoji('snowflake', w * 0.9, h * 0.12, 60) + emoji('star', w * 0.18, h * 0.04, 54);
}
const background = () => sceneBackground({
    top: '#061a3a', mid: '#0d3d2a', bottom: '#04140e', glow: '#4fd98a', seed: 25,
    rays: { count: 22, opacity: 0.1 }, scenery: scenery(1600, 720),
});

// Santa's sack: a brown bag tied at the neck, no gift, so it is not taken for one.
function sack(x, y, size) {
    const g = uid('sack');
    const k = size / 100;
    return defs(radialGradient(g, [[0, '#d9a066'], [0.6, '#9a5a2a'], [1, '#5a2e10']], { cx: 0.4, cy: 0.35 })) +
        `<g transform="translate(${num(x)} ${num(y)}) scale(${num(k)})">` +
        path('M30 22C10 40 4 70 12 88C22 100 78 100 88 88C96 70 90 40 70 22Z', { fill: `url(#${g})`, stroke: '#3a1a06', 'stroke-width': 3 }) +
        path('M34 8L50 22L66 8L60 26L40 26Z', { fill: '#9a5a2a', stroke: '#3a1a06', 'stroke-width': 3, 'stroke-linejoin': 'round' }) +
        rect(36, 22, 28, 7, { fill: '#d0142c', rx: 3 }) + '</g>';
}

// Santa's two animations: he shakes his sack (played once), then breathes until the next spin.
function santaFrame(k, count, kind) {
    const t = k / count;
    const size = 240;
    let body = glowBlob(20, 20, 200, '#ffe9a0');
    if (kind === 'shake') {
        const angle = Math.sin(t * Math.PI * 4) * 14;
        const lift = Math.abs(Math.sin(t * Math.PI * 2)) * 12;
        body += `<g transform="rotate(${num(angle)} 120 200) translate(0 ${num(-lift)})">` + emoji('santa-claus', 30, 20, 180) + '</g>' +
            sack(150 + Math.cos(t * 6.3) * 10, 120 - lift * 2, 70);
        for (let i = 0; i < 3; i += 1) body += sparkle(30 + i * 70 + t * 30, 20 + ((i * 37 + k * 23) % 60), 26);
    } else {
        const breathe = 1 + Math.sin(t * Math.PI * 2) * 0.04;
        body += `<g transform="translate(120 200) scale(${num(breathe)}) translate(-120 -200)">` + emoji('santa-claus', 30, 20, 180) + '</g>' +
            sack(152, 132, 64);
    }
    body += glyphText('WILD', 120, 214, { size: 40, fill: 'red', rim: 'gold' });
    return doc(size, size, body);
}
const santaFrames = [
    ...Array.from({ length: 8 }, (_, k) => ({ path: `${themeDir}/santa_shake(${k})`, width: 240, height: 240, svg: santaFrame(k, 8, 'shake') })),
    ...Array.from({ length: 6 }, (_, k) => ({ path: `${themeDir}/santa_breathe(${k})`, width: 240, height: 240, svg: santaFrame(k, 6, 'breathe') })),
];

// The gift boxes: closed, then the lid lifting off over five frames.
function boxFrame(k) {
    const size = 170;
    const lift = k * 14;
    const tilt = k * 9;
    const red = uid('box');
    const ribbon = uid('rib');
    let body = defs(vGradient(red, [[0, '#ff5a6a'], [0.5, '#d0142c'], [1, '#7a0010']]) + vGradient(ribbon, GOLD_STOPS)) +
        path(roundRectPath(22, 70, 126, 92, 8), { fill: `url(#${red})`, stroke: '#4a0008', 'stroke-width': 3 }) +
        rect(76, 70, 18, 92, { fill: `url(#${ribbon})` });
    if (k > 1) body += glowBlob(30, 20, 110, '#fff3a0');
    body += `<g transform="translate(0 ${-lift}) rotate(${-tilt} 40 70)">` +
        path(roundRectPath(14, 48, 142, 30, 6), { fill: `url(#${red})`, stroke: '#4a0008', 'stroke-width': 3 }) +
        rect(76, 48, 18, 30, { fill: `url(#${ribbon})` }) +
        `<ellipse cx="70" cy="40" rx="20" ry="12" fill="url(#${ribbon})"/><ellipse cx="100" cy="40" rx="20" ry="12" fill="url(#${ribbon})"/></g>`;
    return doc(size, size, body);
}

// Multiplier m is sheet entry m + 1; entry 0 is the closed question mark.
const multiplierSprites = [
    { path: `${bonusDir}/multiplier/0`, width: 120, height: 80, svg: doc(120, 80, glyphText('?', 60, 40, { font: FONTS.slab, size: 64, fill: 'gold', rim: 'gold' })) },
    ...Array.from({ length: 10 }, (_, m) => ({ path: `${bonusDir}/multiplier/${m + 1}`, width: 120, height: 80,
        svg: doc(120, 80, glowBlob(10, 0, 100, '#fff3a0') + glyphText(`x${m}`, 60, 40, { font: FONTS.slab, size: 60, fill: 'gold', rim: 'gold' })) })),
];
const digits = Array.from({ length: 10 }, (_, d) => ({ path: `${bonusDir}/digits/${d}`, width: 34, height: 52,
    svg: doc(34, 52, glyphText(String(d), 17, 26, { font: FONTS.display, size: 40, fill: 'gold' })) }));

// The wheel: eight segments, segment k at 45 (k - 1) degrees from the pointer, with its multiplier.
function wheelFace(size = 400) {
    const c = size / 2;
    const r = c - 4;
    const colours = ['#d0142c', '#1c8a3a', '#f0f0f0', '#1c8a3a'];
    let body = '';
    for (let k = 0; k < 8; k += 1) {
        // The wheel ends turned 45 (k - 1) degrees counter-clockwise, which brings segment k, drawn that
        // far clockwise from the top, under the pointer.
        const centre = (k - 1) * 45;
        const a0 = (centre - 22.5 - 90) * Math.PI / 180;
        const a1 = (centre + 22.5 - 90) * Math.PI / 180;
        const d = `M${num(c)} ${num(c)}L${num(c + r * Math.cos(a0))} ${num(c + r * Math.sin(a0))}` +
            `A${num(r)} ${num(r)} 0 0 1 ${num(c + r * Math.cos(a1))} ${num(c + r * Math.sin(a1))}Z`;
        body += path(d, { fill: colours[k % 4], stroke: '#ffd64a', 'stroke-width': 3 });
        body += `<g transform="rotate(${num(centre)} ${num(c)} ${num(c)})">` +
            glyphText(`x${wheelMultipliers[k]}`, c, c - r * 0.68, { font: FONTS.slab, size: 44, fill: k % 4 === 2 ? 'red' : 'gold', rim: 'gold' }) + '</g>';
    }
    const hub = uid('hub');
    return doc(size, size, defs(vGradient(hub, GOLD_STOPS)) + body +
        circle(c, c, r * 0.2, { fill: `url(#${hub})`, stroke: GOLD_EDGE, 'stroke-width': 3 }) + emoji('star', c - 30, c - 30, 60));
}
function wheelRim(size = 440) {
    const c = size / 2;
    const gold = uid('gold');
    let bulbs = '';
    for (let i = 0; i < 24; i += 1) {
        const a = i * 15 * Math.PI / 180;
        bulbs += bulb(c + (c - 12) * Math.cos(a) - 8, c + (c - 12) * Math.sin(a) - 8, 16, i % 2 === 0);
    }
    return doc(size, size, defs(vGradient(gold, GOLD_STOPS)) + circle(c, c, c - 2, { fill: `url(#${gold})`, stroke: GOLD_EDGE, 'stroke-width': 3 }) +
        circle(c, c, c - 22, { fill: '#0c3a18' }) + bulbs);
}
function pointer(w = 70, h = 86) {
    const gold = uid('gold');
    return doc(w, h, defs(vGradient(gold, GOLD_STOPS)) +
        path(`M6 6L${w - 6} 6L${w / 2} ${h - 4}Z`, { fill: `url(#${gold})`, stroke: GOLD_EDGE, 'stroke-width': 3, 'stroke-linejoin': 'round' }) +
        circle(w / 2, 22, 9, { fill: '#d0142c', stroke: '#fff2b0', 'stroke-width': 2 }));
}
function plate(w, h) {
    const g = uid('plate');
    const rim = uid('rim');
    return doc(w, h, defs(vGradient(g, [[0, '#1c5a30'], [1, '#062010']]) + vGradient(rim, GOLD_STOPS)) +
        path(roundRectPath(2, 2, w - 4, h - 4, h / 2 - 2), { fill: `url(#${rim})` }) +
        path(roundRectPath(8, 8, w - 16, h - 16, h / 2 - 8), { fill: `url(#${g})` }) +
        path(roundRectPath(46, 18, 310, h - 36, 12), { fill: '#02100a', opacity: 0.8 }) +
        path(roundRectPath(780, 18, 340, h - 36, 12), { fill: '#02100a', opacity: 0.8 }));
}
function backdrop(w = 1600, h = 720) {
    const g = uid('night');
    let flakes = '';
    for (let i = 0; i < 60; i += 1) flakes += circle((i * 263) % w, (i * 151) % h, 2 + (i % 4), { fill: '#ffffff', opacity: 0.5 });
    return doc(w, h, defs(vGradient(g, [[0, '#020a1e', 0.94], [1, '#0a2a18', 0.94]])) + rect(0, 0, w, h, { fill: `url(#${g})` }) + flakes);
}
const title = (text, fill) => doc(760, 96, glyphText(text, 380, 48, { font: FONTS.slab, size: 62, fill, rim: 'gold' }));

export default [
    ...paytablePages('游戏界面/paytable/MerryChirsmas', { title: 'MERRY CHRISTMAS', tone: 'red', machine, picture: symbolPicture }),
    ...symbolEntries,
    ...pluginSheet,
    { path: `${themeDir}/logo`, width: 700, height: 118, svg: doc(700, 118, emoji('snowflake', 0, 28, 62) + emoji('snowflake', 638, 28, 62) +
        glyphText('MERRY CHRISTMAS', 350, 60, { font: FONTS.slab, size: 56, fill: 'red', rim: 'gold' })) },
    { path: `${themeDir}/holly`, width: 90, height: 70, svg: doc(90, 70, emoji('christmas-tree', 0, 0, 40) + emoji('bell', 30, 10, 50)) },
    { path: `${themeDir}/garland`, width: 1000, height: 44, scale: 1, svg: garland(1000, 44) },
    ...bulbColours.map((c, k) => ({ path: `${themeDir}/bulb_${k}`, width: 24, height: 24, svg: colourBulb(24, c) })),
    ...santaFrames,
    ...machinePieces('merry_christmas', {
        body: [[0, '#3fb55a'], [0.5, '#1c6e30'], [1, '#0c3a18']],
        column: [[0, '#b8c8d8'], [0.22, '#eef4fa'], [0.5, '#ffffff'], [0.78, '#eef4fa'], [1, '#b8c8d8']],
        haloColour: '#ffe066', bigHaloColour: '#ff4a4a',
    }),
    { path: 'machines/merry_christmas/background', scale: 1, ...background() },
    ...Array.from({ length: 6 }, (_, k) => ({ path: `${bonusDir}/box(${k})`, width: 170, height: 170, svg: boxFrame(k) })),
    { path: `${bonusDir}/mist`, width: 220, height: 220, svg: doc(220, 220, glowBlob(0, 0, 220, '#fff6c0') + sparkle(40, 40, 40) + sparkle(150, 60, 30)) },
    ...multiplierSprites,
    ...digits,
    { path: `${bonusDir}/unknown`, width: 44, height: 56, svg: doc(44, 56, glyphText('?', 22, 28, { font: FONTS.slab, size: 52, fill: 'white' })) },
    { path: `${bonusDir}/times`, width: 40, height: 40, svg: doc(40, 40, glyphText('x', 20, 18, { size: 40, fill: 'gold' })) },
    { path: `${bonusDir}/equals`, width: 40, height: 40, svg: doc(40, 40, glyphText('=', 20, 18, { size: 44, fill: 'gold' })) },
    { path: `${bonusDir}/plate`, width: 1160, height: 96, scale: 1, svg: plate(1160, 96) },
    { path: `${bonusDir}/backdrop`, width: 1600, height: 720, scale: 1, svg: backdrop() },
    { path: `${bonusDir}/tree`, width: 260, height: 360, svg: doc(260, 360, glowBlob(0, 40, 260, '#ffe066') + emoji('christmas-tree', 0, 60, 260) + emoji('wrapped-gift', 10, 280, 80) + emoji('wrapped-gift', 170, 284, 76)) },
    { path: `${bonusDir}/title_pick`, width: 760, height: 96, svg: title('PICK A GIFT', 'red') },
    { path: `${bonusDir}/title_wheel`, width: 760, height: 96, svg: title('SPIN THE WHEEL', 'green') },
    { path: `${bonusDir}/wheel`, width: 400, height: 400, scale: 1, svg: wheelFace() },
    { path: `${bonusDir}/wheel_rim`, width: 440, height: 440, scale: 1, svg: wheelRim() },
    { path: `${bonusDir}/pointer`, width: 70, height: 86, svg: pointer() },
];
