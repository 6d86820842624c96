// The Lucky Wild machine's package art: the symbols by id (the blank, the clover wild, green and gold
// sevens, triple, double and single bars, the lucky coin, and the paytable's "any seven" and "any
// bar"), their rolling forms, the frame sheet (the frame round the reels and the three reel
// backings), the halos with the big halo, the respin tips' plaque and the dark frame round the reels.
import { doc, path, roundRectPath, uid } from '../../art/kit/svg.mjs';
import { emoji } from '../../art/kit/emoji.mjs';
import { seven, bar } from '../../art/kit/gems.mjs';
import { glyphText } from '../../art/kit/text.mjs';
import { sparkle } from '../../art/kit/icons.mjs';
import { raised } from '../../art/kit/panel.mjs';
import { CELL as S, halo, sheets } from '../../art/machines/_bonus_symbols.mjs';
import { machinePieces } from '../../art/machines/_machine_frame.mjs';

const wild = () => halo('#9dff7d', 0.98) + emoji('four-leaf-clover', S * 0.14, S * 0.02, S * 0.7) +
    sparkle(S * 0.76, S * 0.06, S * 0.18) + glyphText('WILD', S / 2, S * 0.8, { size: 44, fill: 'green', rim: 'gold' });
const aSeven = (tone, light) => halo(light) + seven(S * 0.1, S * 0.08, S * 0.8, { tone });
const bars = (tone, count, light) => halo(light, 0.8) + bar(S * 0.08, S * 0.08, S * 0.84, { tone, count });
const coin = () => halo('#ffe08a', 0.8) + emoji('coin', S * 0.12, S * 0.1, S * 0.76);
const anyOf = (body) => body + glyphText('ANY', S / 2, S * 0.86, { size: 36, fill: 'gold' });

const symbols = sheets('symbols', [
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
]);

// The frame sheet and halos, named inside the package as the scene row asks ("frame", "halo_0").
const pieces = machinePieces('lucky_wild', {
    body: [[0, '#5cf2b8'], [0.5, '#0f8a6a'], [1, '#05382c']],
    column: [[0, '#b2d9c9'], [0.22, '#f0fbf6'], [0.5, '#ffffff'], [0.78, '#f0fbf6'], [1, '#b2d9c9']],
    haloColour: '#7dff9d', bigHaloColour: '#ffd64a',
}).filter((entry) => !entry.path.includes('/line_halo/'))
    .map((entry) => ({ ...entry, path: entry.path.replace('machines/lucky_wild/', '') }));

// A dark glass frame that lies round the reels, open in the middle.
function blackFrame(w = 1000, h = 496) {
    const g = uid('glass');
    const outer = roundRectPath(2, 2, w - 4, h - 4, 30);
    const hole = roundRectPath(24, 24, w - 48, h - 48, 18);
    return doc(w, h, `<defs><linearGradient id="${g}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1c2a26"/>` +
        `<stop offset="0.5" stop-color="#050807"/><stop offset="1" stop-color="#1c2a26"/></linearGradient></defs>` +
        path(outer + hole, { fill: `url(#${g})`, 'fill-rule': 'evenodd', opacity: 0.85 }) +
        path(hole, { fill: 'none', stroke: '#7dffb0', 'stroke-width': 3, opacity: 0.7 }));
}

export default [
    ...symbols,
    ...pieces,
    { path: 'respin_tips', ...raised({ w: 176, h: 250, r: 24, tone: 'green' }) },
    { path: 'blackFrame', width: 1000, height: 496, scale: 1, svg: blackFrame() },
];
