// Gold digits for numbers drawn as rows of images (bottom bar, celebration board, counters): ten
// digits of one cell size so a row never shifts, the separator lit and unlit, and an unlit digit for
// spare slots that show as dim lamps.

import { glyphText } from '../kit/text.mjs';
import { doc } from '../kit/svg.mjs';

const W = 44;
const H = 60;
const SIZE = 60;
const COMMA_W = 20;

const digit = (path, text, options = {}) => ({
    path, width: W, height: H, svg: doc(W, H, glyphText(text, W / 2, H / 2, { size: SIZE, rim: 'gold', ...options })),
});

// The separator sits low, on the digits' baseline.
const comma = (path, options = {}) => ({
    path, width: COMMA_W, height: H,
    svg: doc(COMMA_W, H, glyphText(',', COMMA_W / 2, H * 0.7, { size: SIZE * 1.1, rim: 'gold', ...options })),
});

const unlit = { fill: ['#8b8797', '#5b5766', '#3d3a47'], rim: '#6d6878', shadow: false };

export default [
    ...Array.from({ length: 10 }, (_, d) => digit(`numbers/gold/${d}`, String(d))),
    comma('numbers/gold/comma'),
    comma('numbers/gold/comma_gray', unlit),
    digit('numbers/gold/digit_gray', '0', unlit),
];
