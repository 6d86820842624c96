// Dragon legend: red lacquer and gold, lanterns and fire over the mountains.

import { classicMachine, sideProps, bokeh, sparkle } from './_classic.mjs';
import { defs, vGradient, path, rect, uid } from '../kit/svg.mjs';
import { gem } from '../kit/gems.mjs';

function scenery(w, h) {
    const hill = uid('mount');
    return defs(vGradient(hill, [[0, '#3d0b0b'], [1, '#120202']])) +
        path(`M0 ${h}L0 ${h * 0.7}L${w * 0.12} ${h * 0.56}L${w * 0.22} ${h * 0.72}L${w * 0.35} ${h * 0.6}L${w * 0.5} ${h * 0.74}L${w * 0.66} ${h * 0.58}L${w * 0.8} ${h * 0.72}L${w * 0.9} ${h * 0.56}L${w} ${h * 0.68}L${w} ${h}Z`,
            { fill: `url(#${hill})`, opacity: 0.95 }) +
        sideProps(w, h, ['e:red-paper-lantern', 'e:dragon', 'e:fire', 'e:red-envelope'], { seed: 3 });
}

export default classicMachine({
    folder: 'dragon_legend',
    type: 5,
    wild: { picture: 'e:dragon', halo: '#ffb07d', fill: 'red' },
    scatter: { picture: 'e:fire', halo: '#ffd27d', word: 'SCATTER', fill: 'orange' },
    highs: [['e:dragon-face', '#7dffb0', 'green'], ['e:red-paper-lantern', '#ff9d7d', 'red'], ['e:tiger-face', '#ffd27d', 'orange'], ['e:yin-yang', '#e0e0ff', 'purple'], ['e:red-envelope', '#ffb0b0', 'red']],
    letters: [['A', 'red'], ['K', 'gold'], ['Q', 'orange']],
    reel: { deep: '#2b0505', mid: '#6b0f0f', shine: '#ff9d3d', edge: '#140000' },
    background: { top: '#1f0303', mid: '#7a1010', bottom: '#140202', glow: '#ff6a2f', seed: 35, scenery },
    betTone: 'red',
    betSteps: ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10'],
});
