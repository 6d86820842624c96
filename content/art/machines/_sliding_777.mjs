// Sliding777Respin's symbols by id (the blank, the wild, the red seven, the golden triple seven that
// starts the respins, the blue seven, three bars, and the "any" seven and "any" bar of the
// paytable): its package's sheets and its built-in paytable draw the same pictures.

import { seven, bar, gem } from '../kit/gems.mjs';
import { glyphText } from '../kit/text.mjs';
import { sparkle } from '../kit/icons.mjs';
import { CELL as S, halo } from './_bonus_symbols.mjs';
import { anySeven, anyBar } from './_sliding.mjs';

const wild = () => halo('#bff6ff', 0.98) + gem(S * 0.18, S * 0.04, S * 0.64, { cut: 'brilliant', tone: 'blue' }) +
    sparkle(S * 0.72, S * 0.04, S * 0.2) + glyphText('WILD', S / 2, S * 0.78, { size: 44, fill: 'gold', rim: 'gold' });

const triple = () => halo('#ffe38a', 0.98) +
    seven(S * 0.02, S * 0.16, S * 0.42, { tone: 'gold' }) + seven(S * 0.29, S * 0.06, S * 0.42, { tone: 'gold' }) +
    seven(S * 0.56, S * 0.16, S * 0.42, { tone: 'gold' }) + glyphText('RESPIN', S / 2, S * 0.84, { size: 30, fill: 'red', rim: 'gold' });

const bars = (count, tone, light) => halo(light, 0.8) + bar(S * 0.08, S * 0.08, S * 0.84, { tone, count });

export const bodies = [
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
