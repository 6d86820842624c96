// Ocean world: deep-sea blues, dolphins and shells over a coral floor.

import { classicMachine, sideProps, bokeh, sparkle } from './_classic.mjs';
import { defs, vGradient, path, rect, uid } from '../kit/svg.mjs';
import { gem } from '../kit/gems.mjs';

function scenery(w, h) {
    const floor = uid('floor');
    const bubbles = bokeh(w, h, { count: 50, seed: 5, color: '#bff4ff', minR: 3, maxR: 10, opacity: 0.5 });
    return bubbles + defs(vGradient(floor, [[0, '#0f5a8a'], [1, '#031026']])) +
        path(`M0 ${h}L0 ${h * 0.8}Q${w * 0.2} ${h * 0.72} ${w * 0.4} ${h * 0.8}T${w * 0.8} ${h * 0.78}T${w} ${h * 0.76}L${w} ${h}Z`,
            { fill: `url(#${floor})` }) +
        sideProps(w, h, ['e:tropical-fish', 'e:spiral-shell', 'e:dolphin', 'e:crab', 'e:water-wave'], { seed: 1 });
}

export default classicMachine({
    folder: 'ocean_world',
    type: 1,
    wild: { picture: 'e:whale', halo: '#7de3ff', fill: 'blue' },
    scatter: { picture: 'e:spiral-shell', halo: '#ffd0f0', word: 'PEARL', fill: 'pink' },
    highs: [['e:dolphin', '#7dd8ff', 'blue'], ['e:octopus', '#ff9de6', 'pink'], ['e:tropical-fish', '#ffe27d', 'orange'], ['e:crab', '#ff9d7d', 'red'], ['e:anchor', '#b5d8ff', 'teal']],
    letters: [['A', 'blue'], ['K', 'teal'], ['Q', 'green']],
    reel: { deep: '#041a3d', mid: '#0b3f7a', shine: '#5cc8ff', edge: '#020b20' },
    background: { top: '#021233', mid: '#0a3c78', bottom: '#031026', glow: '#2fa8ff', seed: 31, scenery },
    betTone: 'blue',
    betSteps: ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10'],
});
