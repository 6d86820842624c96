// TripleDoublePaySliding: a teal and gold cabinet whose wilds triple or double a win and slide into
// the centre. The symbols by id: the blank, the x3 and x2 wilds, the red, purple and green sevens,
// the three bars and the "any" seven and "any" bar of the paytable; the arrows of the slides, the
// triple and double pay pictures that stand in for a winning wild, the shadow under the reels and
// the bulbs of the side lights.

import { doc, path } from '../kit/svg.mjs';
import { seven, bar, gem } from '../kit/gems.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sparkle, bokeh, bulb, glowBlob } from '../kit/icons.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { CELL as S, halo, sheets, sheetPicture } from './_bonus_symbols.mjs';
import { paytablePages, machineFile } from './_machine_paytable.mjs';
import { machinePieces } from './_machine_frame.mjs';
import { slideArrow, anySeven, anyBar } from './_sliding.mjs';

const wild = (multiplier, light) => halo(light, 0.98) + gem(S * 0.18, S * 0.04, S * 0.64, { cut: 'brilliant', tone: 'teal' }) +
    sparkle(S * 0.74, S * 0.04, S * 0.2) + glyphText('WILD', S / 2, S * 0.76, { size: 44, fill: 'gold', rim: 'gold' }) +
    glyphText(multiplier, S * 0.2, S * 0.3, { size: 40, fill: 'red', rim: 'gold' });

const coloured = (tone, light) => halo(light) + seven(S * 0.1, S * 0.08, S * 0.8, { tone });
const bars = (count, tone, light) => halo(light, 0.8) + bar(S * 0.08, S * 0.08, S * 0.84, { tone, count });

const bodies = [
    '',
    wild('3X', '#7dfff0'),
    wild('2X', '#bff6ff'),
    coloured('red', '#ff7d7d'),
    coloured('purple', '#d9a0ff'),
    coloured('green', '#9dffb0'),
    bars(3, 'blue', '#9dc8ff'),
    bars(2, 'purple', '#d4a8ff'),
    bars(1, 'green', '#a8ffc8'),
    anySeven('gold'),
    anyBar(),
];
const symbols = sheets('fire_cannon/TripleDoublePaySliding/symbol', bodies);

// The pay pictures over a winning wild.
const payPicture = (label, fill) => doc(230, 230, glowBlob(0, 0, 230, '#ffe14a') +
    gem(40, 16, 150, { cut: 'brilliant', tone: 'teal' }) +
    glyphText(label, 115, 170, { size: 64, fill, rim: 'gold' }) + sparkle(170, 10, 46) + sparkle(14, 130, 34));

// A soft shadow under the reels.
const shadow = () => doc(1000, 470, `<defs><filter id="sh" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="18"/></filter></defs>` +
    `<rect x="40" y="40" width="920" height="390" rx="40" fill="#001014" opacity="0.55" filter="url(#sh)"/>`);

function scenery(w, h) {
    return bokeh(w, h, { count: 40, seed: 61, color: '#d8fff6', minR: 2, maxR: 7, opacity: 0.45 }) +
        seven(w * 0.02, h * 0.62, 170, { tone: 'red' }) + seven(w * 0.88, h * 0.62, 170, { tone: 'green' });
}

const background = () => sceneBackground({
    top: '#041f22', mid: '#0d6b6a', bottom: '#03181a', glow: '#62fff0', seed: 71,
    rays: { count: 22, opacity: 0.1 }, scenery: scenery(1600, 720),
});

const at = (p) => `machines/triple_double_pay_sliding/${p}`;

export default [
    ...paytablePages('游戏界面/paytable/TripleDoublePaySliding', { title: 'TRIPLE DOUBLE PAY', tone: 'teal', machine: machineFile('TripleDoublePaySliding'), picture: sheetPicture(bodies) }),
    ...symbols,
    { path: at('arrow'), width: 110, height: 150, svg: slideArrow('#ffd64a') },
    { path: at('triple_pay'), width: 230, height: 230, svg: payPicture('x3', 'red') },
    { path: at('double_pay'), width: 230, height: 230, svg: payPicture('x2', 'orange') },
    { path: at('shadow'), width: 1000, height: 470, scale: 1, svg: shadow() },
    { path: at('bulb'), width: 40, height: 40, svg: doc(40, 40, bulb(0, 0, 40, true)) },
    { path: at('background'), scale: 1, ...background() },
    // One line: the band over the frame is low on a wide phone.
    { path: at('logo'), width: 900, height: 100, svg: doc(900, 100, glyphText('TRIPLE PAY', 486, 50, { font: FONTS.slab, size: 50, fill: 'teal', rim: 'gold', anchor: 'end' }) +
        glyphText('SLIDING', 504, 50, { font: FONTS.slab, size: 50, fill: 'gold', rim: 'gold', anchor: 'start' })) },
    ...machinePieces('triple_double_pay_sliding', {
        body: [[0, '#6ff5e6'], [0.5, '#0f8a7f'], [1, '#053a36']],
        column: [[0, '#b8c9c6'], [0.22, '#f0faf8'], [0.5, '#ffffff'], [0.78, '#f0faf8'], [1, '#b8c9c6']],
        haloColour: '#62fff0', bigHaloColour: '#ffd64a',
    }),
];
