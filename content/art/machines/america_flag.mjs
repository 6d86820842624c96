// AmericaFlag: stars and stripes. Red, white and blue sevens and bars, the waving flag as the wild
// (it doubles what it touches), and "any" symbols for the paytable. Id 0 is the blank between
// symbols and stays empty.

import { defs, doc, vGradient, radialGradient, path, rect, circle, starPoints, polygonPath, uid, clipPath } from '../kit/svg.mjs';
import { seven, bar } from '../kit/gems.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sparkle, bokeh } from '../kit/icons.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { CELL as S, halo, sheets, sheetPicture } from './_bonus_symbols.mjs';
import { paytablePages, machineFile } from './_machine_paytable.mjs';
import { machinePieces } from './_machine_frame.mjs';

// A five-pointed star of outer radius r; its inner corners lie at 0.42 of it.
const star = (cx, cy, r, fill = '#ffffff') => path(polygonPath(starPoints(cx, cy, r, 0.42)), { fill });

// The flag: thirteen stripes with a starred canton, waving, on a gold pole cap.
function flag(x, y, w, h) {
    const clip = uid('flag');
    const shade = uid('shade');
    const wave = (dy) => `M${x} ${y + dy}Q${x + w * 0.25} ${y + dy - h * 0.08} ${x + w * 0.5} ${y + dy}T${x + w} ${y + dy}`;
    let stripes = '';
    for (let i = 0; i < 13; i += 1) {
        const top = y + (h / 13) * i;
        stripes += rect(x - 4, top, w + 8, h / 13 + 0.5, { fill: i % 2 ? '#ffffff' : '#d81f2a' });
    }
    // Rows of five and four stars in turn, the shorter rows set between the longer ones' stars, so
    // every star stays inside the canton.
    let stars = '';
    for (let row = 0; row < 4; row += 1)
        for (let col = 0; col < (row % 2 ? 4 : 5); col += 1)
            stars += star(x + w * 0.06 + col * w * 0.085 + (row % 2) * w * 0.04, y + h * 0.08 + row * h * 0.12, w * 0.028);
    const outline = `M${x} ${y}Q${x + w * 0.25} ${y - h * 0.08} ${x + w * 0.5} ${y}T${x + w} ${y}L${x + w} ${y + h}Q${x + w * 0.75} ${y + h + h * 0.08} ${x + w * 0.5} ${y + h}T${x} ${y + h}Z`;
    return defs(clipPath(clip, path(outline)) +
        vGradient(shade, [[0, '#000', 0], [0.5, '#000', 0.05], [1, '#000', 0.25]])) +
        `<g clip-path="url(#${clip})">${stripes}${rect(x - 4, y - 6, w * 0.46, h * 0.54, { fill: '#1c3f9e' })}${stars}` +
        `${rect(x - 4, y - 10, w + 8, h + 20, { fill: `url(#${shade})` })}</g>` +
        path(outline, { fill: 'none', stroke: '#0d1a40', 'stroke-width': 3 }) +
        path(wave(h * 0.5), { fill: 'none', stroke: '#ffffff', 'stroke-width': 2, opacity: 0.25 });
}

const wild = () =>
    halo('#7db4ff', 0.96) +
    rect(S * 0.1, S * 0.1, S * 0.045, S * 0.62, { fill: '#e0b04a', stroke: '#6b4a08', 'stroke-width': 1.5 }) +
    flag(S * 0.15, S * 0.14, S * 0.72, S * 0.44) +
    sparkle(S * 0.7, S * 0.02, S * 0.2) +
    glyphText('WILD', S / 2, S * 0.76, { size: 48, fill: 'red', rim: 'gold' }) +
    glyphText('x2', S * 0.84, S * 0.62, { size: 34, fill: 'gold' });

// A seven in its colour with small stars around it.
const coloured = (tone, light) =>
    halo(light) + seven(S * 0.1, S * 0.08, S * 0.8, { tone }) +
    star(S * 0.14, S * 0.18, S * 0.035, '#fff7c2') + star(S * 0.86, S * 0.8, S * 0.03, '#fff7c2');

const bars = (tone, count, light) => halo(light, 0.8) + bar(S * 0.08, S * 0.08, S * 0.84, { tone, count });

// The "any" symbols show one of each colour under the word ANY.
const anySeven = () => halo('#ffd27d', 0.9) +
    seven(S * 0.0, S * 0.22, S * 0.46, { tone: 'red' }) + seven(S * 0.27, S * 0.12, S * 0.46, { tone: 'white' }) +
    seven(S * 0.54, S * 0.22, S * 0.46, { tone: 'blue' }) +
    glyphText('ANY', S / 2, S * 0.84, { size: 40, fill: 'gold' });
const anyBar = () => halo('#ffd27d', 0.9) +
    bar(S * 0.2, S * 0.0, S * 0.6, { tone: 'red', count: 1 }) + bar(S * 0.2, S * 0.17, S * 0.6, { tone: 'grey', count: 1 }) +
    bar(S * 0.2, S * 0.34, S * 0.6, { tone: 'blue', count: 1 }) +
    glyphText('ANY', S / 2, S * 0.86, { size: 40, fill: 'gold' });

// A firework burst: sparks flying out from a bright core, fading towards their tips.
function firework(cx, cy, r, colour) {
    let sparks = '';
    for (let i = 0; i < 18; i += 1) {
        const a = (Math.PI * 2 * i) / 18;
        const x1 = cx + Math.cos(a) * r * 0.25;
        const y1 = cy + Math.sin(a) * r * 0.25;
        const x2 = cx + Math.cos(a) * r;
        const y2 = cy + Math.sin(a) * r;
        sparks += path(`M${x1} ${y1}L${x2} ${y2}`, { stroke: colour, 'stroke-width': 3, 'stroke-linecap': 'round', opacity: 0.75 }) +
            `<circle cx="${x2}" cy="${y2}" r="3.5" fill="${colour}"/>`;
    }
    return `<g opacity="0.85">${sparks}<circle cx="${cx}" cy="${cy}" r="${r * 0.12}" fill="#fff7c2"/></g>`;
}

// Night over a celebration: fireworks in the sky, star-spangled bunting along the top, a waving flag
// on each side of the machine.
function scenery(w, h) {
    const stars = bokeh(w, h * 0.55, { count: 50, seed: 17, color: '#ffffff', minR: 1.5, maxR: 3.5, opacity: 0.7 });
    let bunting = '';
    for (let i = 0; i < 16; i += 1) {
        const x = (w / 16) * i;
        const colour = ['#d81f2a', '#ffffff', '#1c3f9e'][i % 3];
        bunting += path(`M${x} 0Q${x + w / 32} ${h * 0.09} ${x + w / 16} 0Z`, { fill: colour, opacity: 0.9 });
    }
    const bursts = [[0.08, 0.2, 80, '#ff5a64'], [0.91, 0.16, 90, '#ffffff'], [0.16, 0.52, 60, '#6fa8ff'],
        [0.85, 0.55, 70, '#ff5a64'], [0.04, 0.42, 40, '#ffe27d'], [0.96, 0.38, 45, '#6fa8ff']]
        .map(([x, y, r, colour]) => firework(w * x, h * y, r, colour)).join('');
    const flags = flag(w * 0.02, h * 0.7, 150, 96) + flag(w * 0.885, h * 0.7, 150, 96);
    return stars + bursts + bunting + flags;
}

const background = () => sceneBackground({
    top: '#061233', mid: '#13307a', bottom: '#07102a', glow: '#3f7bff', seed: 31,
    scenery: scenery(1600, 720),
});

const pieces = machinePieces('america_flag', {
    body: [[0, '#4f7dff'], [0.5, '#1c3f9e'], [1, '#0b1a4d']],
    column: [[0, '#aab4cc'], [0.22, '#eef2fa'], [0.5, '#ffffff'], [0.78, '#eef2fa'], [1, '#aab4cc']],
    haloColour: '#ff4a5a', bigHaloColour: '#6fa8ff',
});

// A payline's number beside the reels: a white number on a blue disc in a red and white ring.
function paylineBadge(number) {
    const disc = uid('disc');
    return {
        path: `fire_cannon/AmericaFlag/indicator/${number}`, width: 56, height: 56,
        svg: doc(56, 56, defs(radialGradient(disc, [[0, '#4f7dff'], [0.7, '#1c3f9e'], [1, '#0b1a4d']])) +
            circle(28, 28, 26, { fill: '#d81f2a', stroke: '#0d1a40', 'stroke-width': 2 }) +
            circle(28, 28, 21, { fill: '#ffffff' }) +
            circle(28, 28, 18, { fill: `url(#${disc})` }) +
            glyphText(String(number), 28, 27, { size: 26, fill: 'white', outline: '#0d1a40' })),
    };
}

// The machine's name over the reels, a star at each end.
const logo = () => doc(700, 120,
    star(40, 60, 28, '#ffffff') + star(660, 60, 28, '#ffffff') +
    glyphText('AMERICA', 413, 60, { font: FONTS.slab, size: 62, fill: 'red', rim: 'gold', anchor: 'end' }) +
    glyphText('FLAG', 431, 60, { font: FONTS.slab, size: 62, fill: 'blue', rim: 'gold', anchor: 'start' }));

const bodies = [
    '',
    coloured('red', '#ff7d7d'),
    coloured('white', '#e8eeff'),
    coloured('blue', '#7daaff'),
    wild(),
    bars('red', 3, '#ff9d9d'),
    bars('grey', 2, '#f2f4ff'),
    bars('blue', 1, '#9dc0ff'),
    anySeven(),
    anyBar(),
];

export default [{ path: 'fire_cannon/AmericaFlag/logo', width: 700, height: 120, svg: logo() },
    ...[1, 2, 3, 4, 5].map(paylineBadge), { path: 'machines/america_flag/background', scale: 1, ...background() }, ...pieces, ...sheets('fire_cannon/AmericaFlag/symbols', bodies),
    ...paytablePages('游戏界面/paytable/AmericaFlag', { title: 'AMERICA FLAG', tone: 'blue', machine: machineFile('AmericaFlag'), picture: sheetPicture(bodies) })];
