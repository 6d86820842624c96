// Lucky and Winnie: a sunny meadow of honey, bears and bees.

import { classicMachine, sideProps, bokeh, sparkle } from './_classic.mjs';
import { defs, vGradient, path, rect, uid } from '../kit/svg.mjs';
import { gem } from '../kit/gems.mjs';

function scenery(w, h) {
    const meadow = uid('meadow');
    return defs(vGradient(meadow, [[0, '#7acc3a'], [1, '#2a5a0c']])) +
        path(`M0 ${h}L0 ${h * 0.76}Q${w * 0.3} ${h * 0.68} ${w * 0.5} ${h * 0.76}T${w} ${h * 0.72}L${w} ${h}Z`, { fill: `url(#${meadow})` }) +
        sideProps(w, h, ['e:sunflower', 'e:honeybee', 'e:cherry-blossom', 'e:hibiscus', 'e:honey-pot'], { seed: 7 });
}

export default classicMachine({
    folder: 'lucky_and_winnie',
    type: 9,
    wild: { picture: 'e:bear', halo: '#ffd27d', fill: 'orange' },
    scatter: { picture: 'e:sunflower', halo: '#fff0a8', word: 'SCATTER', fill: 'gold' },
    highs: [['e:honey-pot', '#ffe27d', 'gold'], ['e:honeybee', '#fff07d', 'orange'], ['e:red-heart', '#ff9d9d', 'red'], ['e:peach', '#ffc09d', 'pink'], ['e:tulip', '#ff9de6', 'pink']],
    letters: [['A', 'orange'], ['K', 'red'], ['Q', 'green']],
    reel: { deep: '#2b1705', mid: '#6b3f0c', shine: '#ffe25c', edge: '#140a00' },
    background: { top: '#3d8ad0', mid: '#ffc46a', bottom: '#3a6b14', glow: '#fff07d', seed: 39, scenery },
    // The reels draw these symbols at their own sizes, not the cell's.
    symbolScale: { normal: 0.8, special: 0.8 },
    betTone: 'orange',
    betSteps: ['1'],
});
