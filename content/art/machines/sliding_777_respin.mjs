// Sliding777Respin's built-in art (its symbols and frame come from its package): the background,
// the reel halos, the slide arrow and the plate behind the respin tips.

import { doc, path, roundRectPath, defs, vGradient, uid } from '../kit/svg.mjs';
import { seven } from '../kit/gems.mjs';
import { bokeh } from '../kit/icons.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { GOLD_STOPS } from '../kit/color.mjs';
import { machinePieces } from './_machine_frame.mjs';
import { slideArrow } from './_sliding.mjs';
import { sheetPicture } from './_bonus_symbols.mjs';
import { paytablePages, machineFile } from './_machine_paytable.mjs';
import { bodies } from './_sliding_777.mjs';

function tips(w = 176, h = 250) {
    const rim = uid('rim');
    const body = uid('body');
    return doc(w, h, defs(vGradient(rim, GOLD_STOPS) + vGradient(body, [[0, '#8a0d1c'], [1, '#3a030a']])) +
        path(roundRectPath(2, 2, w - 4, h - 4, 24), { fill: `url(#${rim})` }) +
        path(roundRectPath(8, 8, w - 16, h - 16, 20), { fill: `url(#${body})` }));
}

function scenery(w, h) {
    return bokeh(w, h, { count: 40, seed: 77, color: '#ffe1a0', minR: 2, maxR: 7, opacity: 0.45 }) +
        seven(w * 0.02, h * 0.6, 180, { tone: 'gold' }) + seven(w * 0.87, h * 0.6, 180, { tone: 'gold' });
}

const background = () => sceneBackground({
    top: '#2a0308', mid: '#8a0d1c', bottom: '#1c0205', glow: '#ffb347', seed: 83,
    rays: { count: 24, opacity: 0.12 }, scenery: scenery(1600, 720),
});

const at = (p) => `machines/sliding_777_respin/${p}`;

export default [
    ...paytablePages('游戏界面/paytable/Sliding777Respin', { title: 'SLIDING 777', tone: 'gold', machine: machineFile('Sliding777Respin'), picture: sheetPicture(bodies) }),
    { path: at('background'), scale: 1, ...background() },
    { path: at('arrow'), width: 110, height: 150, svg: slideArrow('#ff9d2e') },
    { path: at('tips'), width: 176, height: 250, svg: tips() },
    ...machinePieces('sliding_777_respin', {
        body: [[0, '#ffe88a'], [0.5, '#c8102e'], [1, '#4a0610']],
        column: [[0, '#c4b9b2'], [0.22, '#faf4ef'], [0.5, '#ffffff'], [0.78, '#faf4ef'], [1, '#c4b9b2']],
        haloColour: '#ffd64a', bigHaloColour: '#ff5a3c',
    }).filter((entry) => !entry.path.includes('/frame/')),
];
