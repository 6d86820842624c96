// The Sliding777Respin machine's package art: the symbols by id (the blank, the wild, the red seven,
// the golden triple seven that starts the respins, the blue seven, three bars, and the "any" seven
// and "any" bar of the paytable), their rolling forms, the frame sheet round the reels and the
// decoration's logo. The reels show the symbols at their own size, 0.9 times.

import { doc } from '../../art/kit/svg.mjs';
import { glyphText, FONTS } from '../../art/kit/text.mjs';
import { CELL as S, blurred } from '../../art/machines/_bonus_symbols.mjs';
import { bodies } from '../../art/machines/_sliding_777.mjs';
import { machinePieces } from '../../art/machines/_machine_frame.mjs';

// One pixel a unit: a package's pictures show at their pixel size.
const cell = (name, id, body) => ({ path: `${name}/${id}`, width: S, height: S, scale: 1, svg: doc(S, S, body) });

// The frame sheet under "frame/": the package's own, as the scene table's "slotFrameOnline" names it.
const frames = machinePieces('x', {
    body: [[0, '#ffe88a'], [0.5, '#c8102e'], [1, '#4a0610']],
    column: [[0, '#c4b9b2'], [0.22, '#faf4ef'], [0.5, '#ffffff'], [0.78, '#faf4ef'], [1, '#c4b9b2']],
    haloColour: '#ffd64a', bigHaloColour: '#ff5a3c',
}).filter((entry) => entry.path.startsWith('machines/x/frame/'))
    .map((entry) => ({ ...entry, path: entry.path.replace('machines/x/', '') }));

export default [
    ...bodies.map((body, id) => cell('symbol', id, body)),
    ...bodies.map((body, id) => cell('symbol_blur', id, body ? blurred(body) : '')),
    ...frames,
    { path: 'decoration/logo', width: 520, height: 96, scale: 1, svg: doc(520, 96, glyphText('777 RESPIN', 260, 50, { font: FONTS.slab, size: 78, fill: 'gold', rim: 'gold' })) },
];
