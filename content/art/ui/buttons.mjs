// Buttons in every tone, shape and state. Code picks ui/button/<shape>/<tone>[_pressed|_disabled]
// and nine-slices it to any width; labels are text drawn on top.

import { raised } from '../kit/panel.mjs';
import { TONE_NAMES, STATES } from '../kit/color.mjs';

const SHAPES = {
    rounded: { w: 120, h: 52, r: 16 },
    pill: { w: 140, h: 52 },
    square: { w: 56, h: 56, r: 15 },
};

const suffix = (state) => (state === 'normal' ? '' : `_${state}`);

export default Object.entries(SHAPES).flatMap(([shape, size]) =>
    TONE_NAMES.flatMap((tone) =>
        STATES.map((state) => ({
            path: `ui/button/${shape}/${tone}${suffix(state)}`,
            ...raised({ ...size, tone, state, shape: shape === 'pill' ? 'pill' : 'rounded' }),
        }))));
