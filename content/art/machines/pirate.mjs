// Pirate: a stormy sea at dusk, ships and treasure maps in wood and brass.

import { classicMachine, sideProps, bokeh, sparkle } from './_classic.mjs';
import { defs, vGradient, path, rect, uid } from '../kit/svg.mjs';
import { gem } from '../kit/gems.mjs';

function scenery(w, h) {
    const sea = uid('sea');
    return defs(vGradient(sea, [[0, '#1f4a66'], [1, '#0a1620']])) +
        path(`M0 ${h}L0 ${h * 0.78}Q${w * 0.1} ${h * 0.74} ${w * 0.2} ${h * 0.78}T${w * 0.4} ${h * 0.78}T${w * 0.6} ${h * 0.78}T${w * 0.8} ${h * 0.78}T${w} ${h * 0.78}L${w} ${h}Z`,
            { fill: `url(#${sea})` }) +
        sideProps(w, h, ['e:ship', 'e:parrot', 'e:money-bag', 'e:anchor', 'e:compass'], { seed: 2, size: 130 });
}

export default classicMachine({
    folder: 'pirate',
    type: 3,
    wild: { picture: 'e:skull-and-crossbones', halo: '#ffcf7d', fill: 'red' },
    scatter: { picture: 'e:compass', halo: '#ffe7a8', word: 'BONUS', fill: 'orange' },
    highs: [['e:parrot', '#9dff9d', 'green'], ['e:sailboat', '#ffe0a8', 'orange'], ['e:money-bag', '#ffe27d', 'gold'], ['e:pirate-flag', '#d0d0ff', 'purple'], ['e:old-key', '#ffd27d', 'orange']],
    letters: [['A', 'orange'], ['K', 'red'], ['Q', 'gold']],
    reel: { deep: '#2b1305', mid: '#5a2d0c', shine: '#ffb85c', edge: '#140800' },
    background: { top: '#1a0c22', mid: '#6b2a12', bottom: '#120805', glow: '#ff8f2f', seed: 33, scenery },
    betTone: 'orange',
    betSteps: ['1', '2'],
});
