// SlidingDiamond: a cool teal cabinet of cut stones. The symbols by id: the blank, the diamond wild,
// the blue diamond that nudges down (an arrow pointing down), the red ruby that nudges up, the
// seven, the three bars, the cherry, and the "any" stone and "any" bar of the paytable. The reels
// show their tiles 1.7 times as large, so the pictures sit small in their cells.

import { doc, path } from '../kit/svg.mjs';
import { gem, seven, bar } from '../kit/gems.mjs';
import { emoji } from '../kit/emoji.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { bokeh, sparkle } from '../kit/icons.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { CELL as S, halo, sheets, sheetPicture } from './_bonus_symbols.mjs';
import { paytablePages, machineFile } from './_machine_paytable.mjs';
import { machinePieces } from './_machine_frame.mjs';

// The reels scale tiles by 1.7: keep the picture within the middle of the cell.
const small = (body) => `<g transform="translate(${S * 0.16} ${S * 0.16}) scale(0.68)">${body}</g>`;

// A fat arrow under or over a stone: where it nudges.
function arrow(down, color) {
    const y0 = down ? S * 0.8 : S * 0.2;
    const tip = down ? S * 0.98 : S * 0.02;
    return path(`M${S * 0.36} ${y0}L${S * 0.64} ${y0}L${S / 2} ${tip}Z`,
        { fill: color, stroke: '#0b2b33', 'stroke-width': 4, 'stroke-linejoin': 'round' });
}

const wild = () => halo('#bff6ff', 0.98) + gem(S * 0.14, S * 0.02, S * 0.72, { cut: 'brilliant', tone: 'teal' }) +
    sparkle(S * 0.72, S * 0.04, S * 0.2) + glyphText('WILD', S / 2, S * 0.84, { size: 40, fill: 'gold', rim: 'gold' });

const stone = (tone, light, down) => halo(light, 0.9) +
    gem(S * 0.14, S * (down ? 0.04 : 0.2), S * 0.72, { cut: down ? 'brilliant' : 'emerald', tone }) +
    arrow(down, down ? '#7fe3ff' : '#ff9a9a');

const bars = (count, tone, light) => halo(light, 0.8) + bar(S * 0.08, S * 0.08, S * 0.84, { tone, count });

// The pictures at full size: the reels' sheets draw them smaller, the paytable at its own size.
const bodies = [
    '',
    wild(),
    stone('blue', '#8fd8ff', true),
    stone('red', '#ff9d9d', false),
    halo('#ffe38a') + seven(S * 0.1, S * 0.08, S * 0.8, { tone: 'gold' }),
    bars(3, 'purple', '#d4a8ff'),
    bars(2, 'blue', '#9dc8ff'),
    bars(1, 'green', '#a8ffc8'),
    halo('#ff8a8a', 0.8) + emoji('cherries', S * 0.1, S * 0.08, S * 0.8),
    halo('#bff6ff') + gem(S * 0.14, S * 0.04, S * 0.72, { cut: 'trillion', tone: 'pink' }) +
        glyphText('ANY', S / 2, S * 0.86, { size: 38, fill: 'gold' }),
    halo('#ffd27d', 0.9) + bar(S * 0.16, S * 0.1, S * 0.68, { tone: 'purple', count: 1 }) +
        glyphText('ANY', S / 2, S * 0.84, { size: 38, fill: 'gold' }),
];
const symbols = sheets('fire_cannon/Diamond主题/1_0', bodies.map((body) => body && small(body)));

// A cave of crystals: cold light, glittering dust and stones along the floor.
function scenery(w, h) {
    const dust = bokeh(w, h, { count: 46, seed: 41, color: '#c9fbff', minR: 2, maxR: 7, opacity: 0.5 });
    const stones = [[0.03, 0.7, 150, 'blue'], [0.12, 0.78, 90, 'teal'], [0.86, 0.7, 150, 'pink'], [0.93, 0.8, 90, 'blue']]
        .map(([x, y, size, tone]) => gem(w * x, h * y, size, { tone })).join('');
    return dust + stones;
}

const background = () => sceneBackground({
    top: '#031c26', mid: '#0b5566', bottom: '#021419', glow: '#41e0ff', seed: 53,
    rays: { count: 20, opacity: 0.1 }, scenery: scenery(1600, 720),
});

export default [
    ...paytablePages('游戏界面/paytable/SlidingDiamond', { title: 'SLIDING DIAMOND', tone: 'teal', machine: machineFile('SlidingDiamond'), picture: sheetPicture(bodies) }),
    ...symbols,
    { path: 'machines/sliding_diamond/background', scale: 1, ...background() },
    { path: 'machines/sliding_diamond/logo', width: 620, height: 120, svg: doc(620, 120, glyphText('SLIDING DIAMOND', 310, 62, { font: FONTS.slab, size: 52, fill: 'teal', rim: 'gold' })) },
    ...machinePieces('sliding_diamond', {
        body: [[0, '#5ff0ff'], [0.5, '#0e7f93'], [1, '#043640']],
        column: [[0, '#b2c6c9'], [0.22, '#eef8fa'], [0.5, '#ffffff'], [0.78, '#eef8fa'], [1, '#b2c6c9']],
        haloColour: '#41e0ff', bigHaloColour: '#ffd64a',
    }),
];
