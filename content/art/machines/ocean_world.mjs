// Ocean world: deep-sea blues, dolphins and shells over a coral floor.

import { classicMachine, sideProps, bokeh, sparkle, reelBacking } from './_classic.mjs';
import { defs, vGradient, path, rect, uid, doc, roundRectPath, blurFilter } from '../kit/svg.mjs';
import { gem } from '../kit/gems.mjs';

function scenery(w, h) {
    const floor = uid('floor');
    const bubbles = bokeh(w, h, { count: 50, seed: 5, color: '#bff4ff', minR: 3, maxR: 10, opacity: 0.5 });
    return bubbles + defs(vGradient(floor, [[0, '#0f5a8a'], [1, '#031026']])) +
        path(`M0 ${h}L0 ${h * 0.8}Q${w * 0.2} ${h * 0.72} ${w * 0.4} ${h * 0.8}T${w * 0.8} ${h * 0.78}T${w} ${h * 0.76}L${w} ${h}Z`,
            { fill: `url(#${floor})` }) +
        sideProps(w, h, ['e:tropical-fish', 'e:spiral-shell', 'e:dolphin', 'e:crab', 'e:water-wave'], { seed: 1 });
}

const machine = classicMachine({
    folder: 'ocean_world',
    type: 1,
    wild: { picture: 'e:whale', halo: '#7de3ff', fill: 'blue' },
    scatter: { picture: 'e:spiral-shell', halo: '#ffd0f0', word: 'PEARL', fill: 'pink' },
    highs: [['e:dolphin', '#7dd8ff', 'blue'], ['e:octopus', '#ff9de6', 'pink'], ['e:tropical-fish', '#ffe27d', 'orange'], ['e:crab', '#ff9d7d', 'red'], ['e:anchor', '#b5d8ff', 'teal']],
    letters: [['A', 'blue'], ['K', 'teal'], ['Q', 'green']],
    reel: { deep: '#041a3d', mid: '#0b3f7a', shine: '#5cc8ff', edge: '#020b20' },
    background: { top: '#021233', mid: '#0a3c78', bottom: '#031026', glow: '#2fa8ff', seed: 31, scenery },
    betTone: 'blue',
    betSteps: ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10'],
});

// The row marks at both sides of the reels, pointing inward: sea blue at rest, gold in free spins.
function rowMark(right, top, bottom) {
    const w = 26;
    const h = 44;
    const g = uid('mark');
    const d = right ? `M${w - 3} 4L4 ${h / 2}L${w - 3} ${h - 4}Z` : `M3 4L${w - 4} ${h / 2}L3 ${h - 4}Z`;
    const body = defs(vGradient(g, [[0, top], [1, bottom]])) +
        path(d, { fill: `url(#${g})`, stroke: '#02233f', 'stroke-width': 2.5, 'stroke-linejoin': 'round' });
    return { width: w, height: h, svg: doc(w, h, body) };
}

// A soft white glow round the reels with a clear middle, stretched over the reel area and tinted
// by the machine: warm at rest, deep blue while free spins run.
function reelGlow() {
    const size = 120;
    const inset = 10;
    const blur = uid('glow');
    const ring = roundRectPath(inset, inset, size - inset * 2, size - inset * 2, 22);
    const body = defs(blurFilter(blur, 4)) +
        path(ring, { fill: 'none', stroke: '#ffffff', 'stroke-width': 12, 'stroke-opacity': 0.55, filter: `url(#${blur})` }) +
        path(ring, { fill: 'none', stroke: '#ffffff', 'stroke-width': 3 });
    const edge = 40;
    return { width: size, height: size, svg: doc(size, size, body), slice: [edge, edge, edge, edge] };
}

// Ocean world swaps its reel backing and row marks while free spins run.
const bonus = 'NewSlotResources/SlotSceneTexture/OceanWorld/New';
export default [
    ...machine,
    { path: '游戏界面/reelbg', ...reelBacking({ deep: '#041a3d', mid: '#0b3f7a', shine: '#5cc8ff', edge: '#020b20' }) },
    { path: `${bonus}/reelbg_2`, ...reelBacking({ deep: '#3a1d00', mid: '#8a5a00', shine: '#ffe27d', edge: '#1f0f00' }) },
    { path: `${bonus}/normal/right`, ...rowMark(true, '#bff4ff', '#2fa8ff') },
    { path: `${bonus}/normal/left`, ...rowMark(false, '#bff4ff', '#2fa8ff') },
    { path: `${bonus}/bonus/right`, ...rowMark(true, '#fff3a8', '#e08a00') },
    { path: `${bonus}/bonus/left`, ...rowMark(false, '#fff3a8', '#e08a00') },
    { path: `${bonus}/reel_glow`, ...reelGlow() },
];
