// The lobby's night-club purple with rays and bokeh, 20:9 wide (1600 x 720 units).

import { sceneBackground } from '../kit/frames.mjs';

export default [
    { path: 'backgrounds/lobby', scale: 1.5, ...sceneBackground({ w: 1600, h: 720 }) },
];
