// Leprechaun: green hills, a rainbow and pots of gold.

import { classicMachine, sideProps, bokeh, sparkle } from './_classic.mjs';
import { defs, vGradient, path, rect, uid } from '../kit/svg.mjs';
import { gem } from '../kit/gems.mjs';

function scenery(w, h) {
    const hill = uid('hill');
    const bow = ['#ff4f4f', '#ffa54f', '#ffe04f', '#5cff6a', '#4fa8ff', '#a04fff'].map((c, i) =>
        `<path d="M${w * 0.05 + i * 14} ${h * 0.7}A${w * 0.45 - i * 14} ${h * 0.6 - i * 14} 0 0 1 ${w * 0.95 - i * 14} ${h * 0.7}"` +
        ` fill="none" stroke="${c}" stroke-width="14" opacity="0.35"/>`).join('');
    return bow + defs(vGradient(hill, [[0, '#2fa04a'], [1, '#06301a']])) +
        path(`M0 ${h}L0 ${h * 0.78}Q${w * 0.25} ${h * 0.64} ${w * 0.5} ${h * 0.78}T${w} ${h * 0.74}L${w} ${h}Z`, { fill: `url(#${hill})` }) +
        sideProps(w, h, ['e:four-leaf-clover', 'e:coin', 'e:shamrock', 'e:top-hat'], { seed: 6 });
}

export default classicMachine({
    folder: 'leprechaun',
    type: 8,
    wild: { picture: 'e:top-hat', halo: '#9dff9d', fill: 'green' },
    scatter: { picture: 'e:rainbow', halo: '#ffffff', word: 'SCATTER', fill: 'gold' },
    highs: [['e:four-leaf-clover', '#9dff9d', 'green'], ['e:pot-of-food', '#ffe27d', 'gold'], ['e:beer-mug', '#ffd27d', 'orange'], ['e:coin', '#ffe27d', 'gold'], ['e:shamrock', '#b0ffb0', 'teal']],
    letters: [['A', 'green'], ['K', 'gold'], ['Q', 'orange']],
    reel: { deep: '#062a10', mid: '#115c25', shine: '#ffe25c', edge: '#001405' },
    background: { top: '#0a3d5c', mid: '#1f8a4a', bottom: '#06301a', glow: '#ffe04f', seed: 38, scenery },
    // The reels draw these symbols at their own sizes, not the cell's.
    symbolScale: { normal: 0.43, special: 0.39 },
    betTone: 'green',
    betSteps: ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10'],
});
