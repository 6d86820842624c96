// The Sliding777Respin machine's package art: the symbols by id (the blank, the wild, the red seven,
// the golden triple seven that starts the respins, the blue seven, three bars, and the "any" seven
// and "any" bar of the paytable), their rolling forms, the frame sheet round the reels and the
// decoration's logo. The reels show the symbols at their own size, 0.9 times.

import { doc } from '../../art/kit/svg.mjs';
import { seven, bar, gem } from '../../art/kit/gems.mjs';
import { glyphText, FONTS } from '../../art/kit/text.mjs';
import { sparkle } from '../../art/kit/icons.mjs';
import { CELL as S, halo, blurred } from '../../art/machines/_bonus_symbols.mjs';
import { machinePieces } from '../../art/machines/_machine_frame.mjs';
import { anySeven, anyBar } from '../../art/machines/_sliding.mjs';

const wild = () => halo('#bff6ff', 0.98) + gem(S * 0.18, S * 0.04, S * 0.64, { cut: 'brilliant', tone: 'blue' }) +
    sparkle(S * 0.72, S * 0.04, S * 0.2) + glyphText('WILD', S / 2, S * 0.78, { size: 44, fill: 'gold', rim: 'gold' });

const triple = () => halo('#ffe38a', 0.98) +
    seven(S * 0.02, S * 0.16, S * 0.42, { tone: 'gold' }) + seven(S * 0.29, S * 0.06, S * 0.42, { tone: 'gold' }) +
    seven(S * 0.56, S * 0.16, S * 0.42, { tone: 'gold' }) + glyphText('RESPIN', S / 2, S * 0.84, { size: 30, fill: 'red', rim: 'gold' });

const bars = (count, tone, light) => halo(light, 0.8) + bar(S * 0.08, S * 0.08, S * 0.84, { tone, count });

const bodies = [
    '',
    wild(),
    halo('#ff7d7d') + seven(S * 0.1, S * 0.08, S * 0.8, { tone: 'red' }),
    triple(),
    halo('#7db8ff') + seven(S * 0.1, S * 0.08, S * 0.8, { tone: 'blue' }),
    bars(3, 'purple', '#d4a8ff'),
    bars(2, 'blue', '#9dc8ff'),
    bars(1, 'green', '#a8ffc8'),
    anySeven('purple'),
    anyBar(),
];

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
