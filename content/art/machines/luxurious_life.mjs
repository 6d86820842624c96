// Luxurious life: gold and black, champagne, yachts and city lights.

import { classicMachine, sideProps, bokeh, sparkle } from './_classic.mjs';
import { defs, vGradient, path, rect, uid } from '../kit/svg.mjs';
import { gem } from '../kit/gems.mjs';

function scenery(w, h) {
    const towers = [0.02, 0.07, 0.11, 0.86, 0.9, 0.95].map((x, i) => {
        const tall = h * (0.3 + (i % 3) * 0.1);
        const lights = Array.from({ length: 10 }, (_, k) =>
            rect(w * x + 8 + (k % 2) * 26, h - tall + 16 + Math.floor(k / 2) * 30, 12, 14, { fill: '#ffe27d', opacity: 0.75 })).join('');
        return rect(w * x, h - tall, w * 0.04, tall, { fill: '#1a1206', stroke: '#6b5012', 'stroke-width': 2 }) + lights;
    }).join('');
    return bokeh(w, h * 0.5, { count: 40, seed: 12, color: '#fff2b3', minR: 1, maxR: 3, opacity: 0.8 }) + towers +
        sideProps(w, h, ['e:bottle-with-popping-cork', 'e:money-bag', 'e:crown', 'e:wine-glass'], { seed: 4, size: 100 });
}

export default classicMachine({
    folder: 'luxurious_life',
    type: 6,
    wild: { picture: 'e:crown', halo: '#ffe27d', fill: 'gold' },
    scatter: { picture: 'e:trophy', halo: '#fff0a8', word: 'SCATTER', fill: 'gold' },
    highs: [['e:bottle-with-popping-cork', '#b0ffb0', 'green'], ['e:racing-car', '#ff9d9d', 'red'], ['e:motor-boat', '#9dd8ff', 'blue'], ['e:ring', '#ffe27d', 'gold'], ['e:dollar-banknote', '#b0ffb0', 'green']],
    letters: [['A', 'gold'], ['K', 'purple'], ['Q', 'blue']],
    reel: { deep: '#140f05', mid: '#3a2c0c', shine: '#ffd25c', edge: '#050300' },
    background: { top: '#080604', mid: '#3d2a08', bottom: '#050403', glow: '#ffbf3d', seed: 36, scenery },
    betTone: 'gold',
    betSteps: ['1', '2'],
});
