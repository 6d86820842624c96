// The frame round a machine's reels when a theme brings none of its own.

import { machineFrame } from '../kit/frames.mjs';

export default [
    { path: 'frames/machine', ...machineFrame({}) },
    { path: 'frames/machine_blue', ...machineFrame({ tone: 'blue' }) },
];
