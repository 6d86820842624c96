// The double-up gamble's die: its six faces ("游戏界面/骰子/number_<face>") and six frames of a
// tumbling roll ("游戏界面/骰子/roll_<k>"), 150 units square.

import { doc, defs, vGradient, radialGradient, roundRectPath, path, circle, uid } from '../kit/svg.mjs';
import { glowBlob } from '../kit/icons.mjs';

const S = 150;

// Pip positions on a 3 x 3 grid (column, row) for each face.
const PIPS = {
    1: [[1, 1]],
    2: [[0, 0], [2, 2]],
    3: [[0, 0], [1, 1], [2, 2]],
    4: [[0, 0], [2, 0], [0, 2], [2, 2]],
    5: [[0, 0], [2, 0], [1, 1], [0, 2], [2, 2]],
    6: [[0, 0], [2, 0], [0, 1], [2, 1], [0, 2], [2, 2]],
};

function die(face, { angle = 0, blur = 0 } = {}) {
    const body = uid('die');
    const pip = uid('pip');
    const size = S * 0.78;
    const x = (S - size) / 2;
    const pips = PIPS[face].map(([c, r]) =>
        circle(x + size * (0.24 + c * 0.26), x + size * (0.24 + r * 0.26), size * 0.085, { fill: `url(#${pip})` })).join('');
    return defs(vGradient(body, [[0, '#ffffff'], [0.6, '#f1ecf7'], [1, '#cbbfe0']]) +
        radialGradient(pip, [[0, face === 1 ? '#ff5a5a' : '#4a2a6e'], [1, face === 1 ? '#a80d1f' : '#1b0a33']])) +
        glowBlob(0, 0, S, '#ffd64a') +
        `<g transform="rotate(${angle} ${S / 2} ${S / 2})" opacity="${1 - blur}">` +
        path(roundRectPath(x, x + 4, size, size, size * 0.18), { fill: '#1b0a33', opacity: 0.45 }) +
        path(roundRectPath(x, x, size, size, size * 0.18), { fill: `url(#${body})`, stroke: '#7a3f00', 'stroke-width': 3 }) +
        pips + '</g>';
}

export default [
    ...[1, 2, 3, 4, 5, 6].map((face) => ({ path: `游戏界面/骰子/number_${face}`, width: S, height: S, svg: doc(S, S, die(face)) })),
    ...[1, 2, 3, 4, 5, 6].map((k) => ({
        path: `游戏界面/骰子/roll_${k}`, width: S, height: S,
        svg: doc(S, S, die(((k * 4) % 6) + 1, { angle: k * 37, blur: 0.15 })),
    })),
];
