// The Lucky Wild machine's package art: the frame round its reels, in the machine's teal with a
// gold rim, named as the scene table's "slotFrameOnline" asks for it.
import { machineFrame } from '../../art/kit/frames.mjs';

export default [
    { path: 'frame', ...machineFrame({ w: 760, h: 480, tone: 'teal' }) },
];
