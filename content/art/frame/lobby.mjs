// The lobby's own pieces: the carousel's two arrows, gold-rimmed round badges with a chevron, in
// the normal, pressed and switched-off looks the kit's buttons have.

import { roundBadge } from '../kit/icons.mjs';
import { INK } from '../kit/color.mjs';
import { doc } from '../kit/svg.mjs';

const S = 96;

// A chevron pointing right (or left), white on a dark edge, in the badge's 100-unit square.
function chevron(pointsRight) {
    const d = pointsRight ? 'M38 22L66 50L38 78' : 'M62 22L34 50L62 78';
    return (x, y, size) => {
        const k = size / 100;
        const line = (stroke, width) =>
            `<path d="${d}" fill="none" stroke="${stroke}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"/>`;
        return `<g transform="translate(${x} ${y}) scale(${k})">${line(INK, 26)}${line('#ffffff', 15)}</g>`;
    };
}

const STATES = { '': 'orange', _pressed: 'red', _disabled: 'grey' };

export default Object.entries(STATES).flatMap(([state, tone]) => [
    { path: `ui/lobby/arrow_right${state}`, width: S, height: S, svg: doc(S, S, roundBadge(0, 0, S, tone, chevron(true))) },
    { path: `ui/lobby/arrow_left${state}`, width: S, height: S, svg: doc(S, S, roundBadge(0, 0, S, tone, chevron(false))) },
]);
