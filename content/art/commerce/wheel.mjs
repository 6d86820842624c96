// The multiplier wheel: two faces of eighteen segments (the everyday face in warm tones, the high one
// in jewel tones), the gold rim with its bulbs, the pointer and the hub. Segment i is drawn centred
// 20 x i degrees clockwise from the top, so a turn of 20 x i degrees brings it under the pointer.
// The numbers must match the game's tables, which the face lists below copy.

import { GOLD_STOPS, GOLD_EDGE, INK } from '../kit/color.mjs';
import { glyphText } from '../kit/text.mjs';
import { bulb } from '../kit/icons.mjs';
import { doc, defs, uid, vGradient, radialGradient, circle, path, shadowFilter } from '../kit/svg.mjs';

const LOW = [50, 2, 6, 8, 2, 10, 2, 5, 8, 2, 10, 6, 5, 6, 2, 8, 10, 5];
const HIGH = [200, 60, 120, 80, 100, 50, 10, 160, 120, 100, 80, 150, 180, 50, 20, 60, 100, 40];

const LOW_COLOURS = [['#ff5a4e', '#b3121e'], ['#ffb23d', '#d06a00'], ['#ffd84a', '#c98f00']];
const HIGH_COLOURS = [['#7b5cff', '#3a1a9e'], ['#2ed2ff', '#0a6fb8'], ['#ff4fb8', '#a3106c']];

const SIZE = 520;
const C = SIZE / 2;
const R = 236; // the segments' outer radius

const polar = (angle, radius) => {
    const a = (angle * Math.PI) / 180;
    return [C + radius * Math.sin(a), C - radius * Math.cos(a)];
};

function face(values, colours, top) {
    const rim = uid('rim');
    const shade = uid('shade');
    let body = defs(vGradient(rim, GOLD_STOPS) +
        radialGradient(shade, [[0, '#ffffff', 0], [0.75, '#000000', 0], [1, '#000000', 0.35]]));
    body += circle(C, C, C - 2, { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 2 });
    body += circle(C, C, R + 4, { fill: INK });
    values.forEach((value, i) => {
        const [light, dark] = colours[i % colours.length];
        const g = uid('seg');
        body += defs(radialGradient(g, [[0, light], [1, dark]], { cx: 0.5, cy: 0.5, r: 0.5 }));
        const [x0, y0] = polar(i * 20 - 10, R);
        const [x1, y1] = polar(i * 20 + 10, R);
        body += path(`M${C} ${C}L${x0.toFixed(2)} ${y0.toFixed(2)}A${R} ${R} 0 0 1 ${x1.toFixed(2)} ${y1.toFixed(2)}Z`,
            { fill: `url(#${g})`, stroke: '#ffe9a3', 'stroke-width': 2 });
        // The number reads outward along the segment's middle.
        const [tx, ty] = polar(i * 20, R * 0.7);
        body += `<g transform="rotate(${i * 20} ${tx.toFixed(2)} ${ty.toFixed(2)})">` +
            glyphText(`x${value}`, tx, ty, { size: value >= 100 ? 30 : 34, fill: top ? 'gold' : 'white', shadow: false }) +
            '</g>';
    });
    body += circle(C, C, R, { fill: `url(#${shade})` });
    for (let i = 0; i < 18; ++i) {
        const [bx, by] = polar(i * 20 + 10, R + 12);
        body += bulb(bx - 9, by - 9, 18, i % 2 === 0);
    }
    return doc(SIZE, SIZE, body);
}

function pointer() {
    const w = 70, h = 96;
    const g = uid('ptr');
    const sh = uid('sh');
    return doc(w, h, defs(vGradient(g, GOLD_STOPS) + shadowFilter(sh, { dy: 3, blur: 3 })) +
        `<g filter="url(#${sh})">` +
        path(`M${w / 2} ${h - 6}L8 30A27 27 0 1 1 ${w - 8} 30Z`, { fill: `url(#${g})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
        circle(w / 2, 30, 12, { fill: '#e5202b', stroke: GOLD_EDGE, 'stroke-width': 1.5 }) + '</g>');
}

function hub() {
    const s = 130;
    const g = uid('hub');
    const r = uid('hubrim');
    return doc(s, s, defs(radialGradient(g, [[0, '#ff7a6e'], [1, '#98050f']]) + vGradient(r, GOLD_STOPS)) +
        circle(s / 2, s / 2, s / 2 - 2, { fill: `url(#${r})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
        circle(s / 2, s / 2, s / 2 - 10, { fill: `url(#${g})` }) +
        glyphText('SPIN', s / 2, s / 2, { size: 32, fill: 'gold' }));
}

export default [
    { path: 'commerce/wheel/face_low', width: SIZE, height: SIZE, svg: face(LOW, LOW_COLOURS, false) },
    { path: 'commerce/wheel/face_high', width: SIZE, height: SIZE, svg: face(HIGH, HIGH_COLOURS, true) },
    { path: 'commerce/wheel/pointer', width: 70, height: 96, svg: pointer() },
    { path: 'commerce/wheel/hub', width: 130, height: 130, svg: hub() },
];
