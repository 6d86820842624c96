// Bulbs of the lobby's bulb borders: a pink and a yellow lit bulb in a gold socket, with a halo.
// The lamp chains use the shared lit and dark bulbs (fx/bulb_on, fx/bulb_off).

import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { doc, defs, uid, vGradient, radialGradient, circle } from '../kit/svg.mjs';

const SIZE = 18;

function bulb(glass, halo) {
    const glow = uid('halo');
    const body = uid('glass');
    const rim = uid('rim');
    const s = SIZE / 100;
    return {
        width: SIZE, height: SIZE,
        svg: doc(SIZE, SIZE, `<g transform="scale(${s})">` +
            defs(radialGradient(glow, [[0, halo, 0.85], [0.55, halo, 0.3], [1, halo, 0]]) +
                radialGradient(body, [[0, '#ffffff'], [0.45, glass[0]], [1, glass[1]]], { cx: 0.4, cy: 0.35 }) +
                vGradient(rim, GOLD_STOPS)) +
            circle(50, 50, 50, { fill: `url(#${glow})` }) +
            circle(50, 50, 27, { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
            circle(50, 50, 21, { fill: `url(#${body})` }) +
            circle(43, 42, 6, { fill: '#ffffff', opacity: 0.9 }) + '</g>'),
    };
}

export default [
    { path: 'frame/decoration/bulb_pink', ...bulb(['#ffc2ee', '#f03cb4'], '#ff6ad0') },
    { path: 'frame/decoration/bulb_yellow', ...bulb(['#fff3b0', '#ffb400'], '#ffd64a') },
];
