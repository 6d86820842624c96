// AmericaFlag: stars and stripes. Red, white and blue sevens and bars, the waving flag as the wild
// (it doubles what it touches), and "any" symbols for the paytable. Id 0 is the blank between
// symbols and stays empty.

import { defs, vGradient, path, rect, roundRectPath, starPoints, polygonPath, uid, clipPath } from '../kit/svg.mjs';
import { seven, bar } from '../kit/gems.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sparkle } from '../kit/icons.mjs';
import { CELL as S, halo, sheets } from './_bonus_symbols.mjs';

const star = (cx, cy, r, fill = '#ffffff') => path(polygonPath(starPoints(cx, cy, r, r * 0.42)), { fill });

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
    let stars = '';
    for (let row = 0; row < 4; row += 1)
        for (let col = 0; col < 5; col += 1)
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

export default sheets('fire_cannon/AmericaFlag/symbols', [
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
]);
