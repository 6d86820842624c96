// The loading page: the marquee of lamps round the machine card (two sprites whose lamps are lit in
// turn, so swapping them makes the lights chase) and the pictures of the machine cards.

import { bulb } from '../kit/icons.mjs';
import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { emoji } from '../kit/emoji.mjs';
import { seven } from '../kit/gems.mjs';
import { doc, defs, uid, vGradient, path, roundRectPath, shadowFilter } from '../kit/svg.mjs';

// The marquee's size in units: it frames a card of 311 x 325 (a cover at 1.4 times its size).
const MARQUEE = { w: 380, h: 394, r: 34, band: 26, bulb: 24, step: 36 };

// Points every `step` units along a rounded rectangle's middle line, corners included.
function ring({ w, h, band, step }) {
    const inset = band / 2 + 2;
    const x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
    const sides = [[x0, y0, x1, y0], [x1, y0, x1, y1], [x1, y1, x0, y1], [x0, y1, x0, y0]];
    const points = [];
    for (const [ax, ay, bx, by] of sides) {
        const length = Math.hypot(bx - ax, by - ay);
        const count = Math.max(1, Math.round(length / step));
        for (let i = 0; i < count; i++) points.push([ax + (bx - ax) * i / count, ay + (by - ay) * i / count]);
    }
    return points;
}

function marquee(litParity) {
    const { w, h, r, band, bulb: size } = MARQUEE;
    const gold = uid('gold');
    const dark = uid('dark');
    const sh = uid('sh');
    const inset = band / 2 + 2;
    const frame = roundRectPath(inset, inset, w - inset * 2, h - inset * 2, r);
    const body =
        defs(vGradient(gold, GOLD_STOPS) + vGradient(dark, [[0, '#5a1d9a'], [1, '#1c0640']]) +
            shadowFilter(sh, { dy: 3, blur: 3, opacity: 0.55 })) +
        `<g filter="url(#${sh})">` +
        path(frame, { fill: 'none', stroke: GOLD_EDGE, 'stroke-width': band + 4 }) +
        path(frame, { fill: 'none', stroke: `url(#${gold})`, 'stroke-width': band }) +
        path(frame, { fill: 'none', stroke: `url(#${dark})`, 'stroke-width': band - 10 }) +
        '</g>' +
        ring(MARQUEE).map(([x, y], i) => bulb(x - size / 2, y - size / 2, size, i % 2 === litParity)).join('');
    return { width: w, height: h, svg: doc(w, h, body) };
}

// One picture per machine, by the card's scene name in lower case without spaces.
const PICTURES = {
    oceanworld: 'dolphin', magicparadise: 'crystal-ball', pirate: 'parrot', gemsworld: 'gem-stone',
    dragonlegend: 'dragon', luxuriouslife: 'crown', partyoffruits: 'watermelon', leprechaun: 'four-leaf-clover',
    luckyandwinnie: 'bear', wildcannonfire: 'bomb', topcash: 'money-bag', slidingdiamond: 'large-blue-diamond',
    merrychirsmas: 'santa-claus', tripledoubleheart: 'sparkling-heart', supercomborespin: 'slot-machine',
    americaflag: 'eagle', tripledoublepaysliding: 'dollar-banknote', burningrewind: 'comet', luckywild: 'tiger-face',
};
const PICTURE = 200;
// Sevens are drawn, not taken from the emoji set.
const SEVENS = { hotseven: 'red', sliding777respin: 'blue' };

export default [
    { path: 'ui/loading/lights_on', ...marquee(0) },
    { path: 'ui/loading/lights_off', ...marquee(1) },
    ...Object.entries(PICTURES).map(([name, picture]) => ({
        path: `ui/loading/picture/${name}`, width: PICTURE, height: PICTURE,
        svg: doc(PICTURE, PICTURE, emoji(picture, 0, 0, PICTURE)),
    })),
    ...Object.entries(SEVENS).map(([name, tone]) => ({
        path: `ui/loading/picture/${name}`, width: PICTURE, height: PICTURE,
        svg: doc(PICTURE, PICTURE, seven(0, 0, PICTURE, { tone })),
    })),
];
