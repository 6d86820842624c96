// Effect sprites: white where the code tints them, soft edges everywhere.

import { sparkle, glint, glowBlob, rayFan, bokehDot, bokeh, bulb } from '../kit/icons.mjs';
import { doc } from '../kit/svg.mjs';

const sprite = (path, size, draw, scale) => ({ path, width: size, height: size, ...(scale && { scale }), svg: doc(size, size, draw(0, 0, size)) });

export default [
    sprite('fx/sparkle', 64, sparkle),
    { path: 'fx/glint', width: 64, height: 128, svg: doc(64, 128, glint(64, 128)) },
    sprite('fx/glow', 128, (x, y, s) => glowBlob(x, y, s), 1),
    sprite('fx/glow_gold', 128, (x, y, s) => glowBlob(x, y, s, '#ffd64a'), 1),
    { path: 'fx/rays', width: 512, height: 512, scale: 1, svg: doc(512, 512, rayFan(512, 512, { count: 20, opacity: 0.7, reach: 256 })) },
    sprite('fx/bokeh_dot', 64, (x, y, s) => bokehDot(x, y, s)),
    { path: 'fx/bokeh_field', width: 640, height: 360, scale: 1, svg: doc(640, 360, bokeh(640, 360, { count: 40, seed: 11, opacity: 0.5 })) },
    sprite('fx/bulb_on', 32, (x, y, s) => bulb(x, y, s, true)),
    sprite('fx/bulb_off', 32, (x, y, s) => bulb(x, y, s, false)),
];
