// LuckyWild's symbols by id (the blank, the clover wild, green and gold sevens, triple, double and
// single bars, the lucky coin, and the paytable's "any seven" and "any bar"): its package's sheets
// and its built-in paytable draw the same pictures.

import { emoji } from '../kit/emoji.mjs';
import { seven, bar } from '../kit/gems.mjs';
import { glyphText } from '../kit/text.mjs';
import { sparkle } from '../kit/icons.mjs';
import { CELL as S, halo } from './_bonus_symbols.mjs';

const wild = () => halo('#9dff7d', 0.98) + emoji('four-leaf-clover', S * 0.14, S * 0.02, S * 0.7) +
    sparkle(S * 0.76, S * 0.06, S * 0.18) + glyphText('WILD', S / 2, S * 0.8, { size: 44, fill: 'green', rim: 'gold' });
const aSeven = (tone, light) => halo(light) + seven(S * 0.1, S * 0.08, S * 0.8, { tone });
const bars = (tone, count, light) => halo(light, 0.8) + bar(S * 0.08, S * 0.08, S * 0.84, { tone, count });
const coin = () => halo('#ffe08a', 0.8) + emoji('coin', S * 0.12, S * 0.1, S * 0.76);
const anyOf = (body) => body + glyphText('ANY', S / 2, S * 0.86, { size: 36, fill: 'gold' });

export const bodies = [
    '',
    wild(),
    aSeven('green', '#8dff9d'),
    aSeven('gold', '#ffe07d'),
    bars('green', 3, '#9dffc0'),
    bars('gold', 2, '#ffe08a'),
    bars('blue', 1, '#9dc0ff'),
    coin(),
    anyOf(halo('#8dffd2') + seven(S * 0.16, S * 0.04, S * 0.64, { tone: 'teal' })),
    anyOf(halo('#ffd27d', 0.9) + bar(S * 0.12, S * 0.1, S * 0.76, { tone: 'green', count: 1 })),
];
