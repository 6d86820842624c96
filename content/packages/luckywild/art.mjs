// The Lucky Wild machine's package art: the symbols by id (the blank, the clover wild, green and gold
// sevens, triple, double and single bars, the lucky coin, and the paytable's "any seven" and "any
// bar"), their rolling forms, the frame sheet (the frame round the reels and the three reel
// backings), the halos with the big halo, the respin tips' plaque and the dark frame round the reels.
import { doc, path, roundRectPath, uid } from '../../art/kit/svg.mjs';
import { raised } from '../../art/kit/panel.mjs';
import { sheets } from '../../art/machines/_bonus_symbols.mjs';
import { bodies } from '../../art/machines/_lucky_wild.mjs';
import { machinePieces } from '../../art/machines/_machine_frame.mjs';

const symbols = sheets('symbols', bodies);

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
