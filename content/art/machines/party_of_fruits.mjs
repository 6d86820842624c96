// Party of fruits: a bright summer party, fruit in every colour and confetti.

import { classicMachine, sideProps, bokeh, sparkle } from './_classic.mjs';
import { defs, vGradient, path, rect, uid } from '../kit/svg.mjs';
import { gem } from '../kit/gems.mjs';

function scenery(w, h) {
    const confetti = bokeh(w, h, { count: 90, seed: 14, color: '#ffe27d', minR: 3, maxR: 8, opacity: 0.7 }) +
        bokeh(w, h, { count: 60, seed: 15, color: '#ff7de6', minR: 3, maxR: 8, opacity: 0.6 });
    return confetti + sideProps(w, h, ['e:lemon', 'e:banana', 'e:tangerine', 'e:red-apple', 'e:balloon', 'e:kiwi-fruit'], { seed: 5 });
}

export default classicMachine({
    folder: 'party_of_fruits',
    type: 7,
    wild: { picture: 'e:party-popper', halo: '#ffe27d', fill: 'purple' },
    scatter: { picture: 'e:confetti-ball', halo: '#ffd0f0', word: 'SCATTER', fill: 'pink' },
    highs: [['e:watermelon', '#ff9d9d', 'red'], ['e:pineapple', '#ffe27d', 'gold'], ['e:grapes', '#c77dff', 'purple'], ['e:strawberry', '#ff7d9d', 'pink'], ['e:cherries', '#ff9d7d', 'red']],
    letters: [['A', 'green'], ['K', 'orange'], ['Q', 'pink']],
    reel: { deep: '#05260f', mid: '#0f5a24', shine: '#9dff5c', edge: '#001405' },
    background: { top: '#063d1a', mid: '#12803a', bottom: '#042410', glow: '#c8ff4f', seed: 37, scenery },
    betTone: 'green',
    betSteps: ['1', '2'],
});
