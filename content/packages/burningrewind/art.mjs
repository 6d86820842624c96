// The BurningRewind machine's package: its symbol sheets (sharp and rolling, by id), the frame
// sheet round the reels as the scene table's "slotFrameOnline" names it, the "BR01" pieces (4 the
// rewind tips, 5 and 6 the resting flame's fire above and below the reels) and the "UI" re-skin set.
import { doc, defs, vGradient, path, roundRectPath, uid } from '../../art/kit/svg.mjs';
import { glyphText } from '../../art/kit/text.mjs';
import { machineFrame } from '../../art/kit/frames.mjs';
import { raised } from '../../art/kit/panel.mjs';
import { GOLD_STOPS } from '../../art/kit/color.mjs';
import { symbolSheets, flameWall, symbolPicture } from '../../art/machines/_burning_rewind.mjs';

function backing(w, h) {
    const g = uid('reel');
    const rim = uid('rim');
    return doc(w, h, defs(vGradient(g, [[0, '#2a0c08'], [0.5, '#5a2416'], [1, '#2a0c08']]) + vGradient(rim, GOLD_STOPS)) +
        path(roundRectPath(1, 1, w - 2, h - 2, 8), { fill: `url(#${rim})` }) +
        path(roundRectPath(6, 6, w - 12, h - 12, 6), { fill: `url(#${g})` }));
}

function tips() {
    const plaque = raised({ w: 270, h: 130, r: 24, tone: 'orange' });
    // The plain wild coming back hotter, in pictures: the tips carry no sentence.
    const text = symbolPicture(0, 14, 22, 86) + glyphText('>', 112, 65, { size: 44, fill: 'gold' }) +
        symbolPicture(1, 130, 22, 86) + glyphText('+', 232, 65, { size: 44, fill: 'gold' });
    return { width: plaque.width, height: plaque.height, svg: plaque.svg.replace('</svg>', `${text}</svg>`) };
}

const filler = (label) => ({ width: 120, height: 60, svg: doc(120, 60, glyphText(label, 60, 30, { size: 24, fill: 'orange' })) });

export default [
    ...symbolSheets('symbols'),
    { path: 'frame/0', ...machineFrame({ w: 1002, h: 420, tone: 'red' }) },
    ...[1, 2, 3].map((k) => ({ path: `frame/${k}`, width: 252, height: 362, svg: backing(252, 362) })),
    ...[0, 1, 2, 3].map((k) => ({ path: `BR01/${k}`, ...filler(`BR${k}`) })),
    { path: 'BR01/4', ...tips() },
    { path: 'BR01/5', width: 900, height: 90, svg: doc(900, 90, flameWall(900, 90, 0.2, { tongues: 24 })) },
    { path: 'BR01/6', width: 900, height: 90, svg: doc(900, 90, `<g transform="rotate(180 450 45)">${flameWall(900, 90, 0.6, { tongues: 24 })}</g>`) },
    ...[0, 1, 2, 3].map((k) => ({ path: `UI/${k}`, ...raised({ w: 120, h: 60, tone: 'orange' }) })),
];
