// Gems world: a glittering cave of crystals in pink and teal.

import { classicMachine, sideProps, bokeh, sparkle } from './_classic.mjs';
import { defs, vGradient, path, rect, uid } from '../kit/svg.mjs';
import { gem } from '../kit/gems.mjs';

function scenery(w, h) {
    const sparkles = [[0.05, 0.2], [0.94, 0.22], [0.1, 0.62], [0.9, 0.6], [0.03, 0.42], [0.97, 0.4]]
        .map(([x, y], i) => sparkle(w * x - 16, h * y - 16, 30 + (i % 3) * 10)).join('');
    return bokeh(w, h, { count: 60, seed: 9, color: '#ffd6f6', minR: 2, maxR: 7, opacity: 0.7 }) + sparkles +
        [[0.02, 0.7, 'teal'], [0.08, 0.78, 'pink'], [0.88, 0.72, 'blue'], [0.93, 0.8, 'purple'], [0.01, 0.3, 'green'], [0.92, 0.28, 'red']]
            .map(([x, y, tone]) => gem(w * x, h * y, 120, { cut: 'emerald', tone })).join('');
}

export default classicMachine({
    folder: 'gems_world',
    type: 4,
    wild: { picture: 'e:gem-stone', halo: '#ff9de6', fill: 'pink' },
    scatter: { picture: 'e:crystal-ball', halo: '#c0f0ff', word: 'SCATTER', fill: 'teal' },
    highs: [['gem:red', '#ff7d9d', 'red'], ['gem:blue', '#7db5ff', 'blue'], ['gem:green', '#7dffb0', 'green'], ['gem:purple', '#c77dff', 'purple'], ['e:ring', '#ffe27d', 'gold']],
    letters: [['A', 'pink'], ['K', 'teal'], ['Q', 'purple']],
    reel: { deep: '#2a0530', mid: '#5a0f5e', shine: '#ff7de6', edge: '#12001a' },
    background: { top: '#16031f', mid: '#4d0b5c', bottom: '#0d0214', glow: '#ff4fd8', seed: 34, scenery },
    betTone: 'pink',
    betSteps: ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10'],
});
