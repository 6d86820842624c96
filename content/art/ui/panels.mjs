// Panels the widget kit nine-slices to any size: glossy ones in every button tone (a gold rim, a
// three-stop body, a gloss on the upper half, a soft shadow) and deep ones like a popup's body,
// for grouping numbers and lists on a screen.

import { raised } from '../kit/panel.mjs';
import { popupFrame } from '../kit/frames.mjs';
import { TONE_NAMES } from '../kit/color.mjs';

const GLOSSY = { w: 160, h: 120, r: 22, rim: 4, pad: { left: 8, right: 8, top: 5, bottom: 12 } };

export default [
    ...TONE_NAMES.map((tone) => ({ path: `ui/panel/${tone}`, ...raised({ ...GLOSSY, tone }) })),
    ...TONE_NAMES.map((tone) => ({
        path: `ui/panel/deep_${tone}`, ...popupFrame({ w: 200, h: 160, r: 22, rim: 5, tone, pad: 9 }),
    })),
];
