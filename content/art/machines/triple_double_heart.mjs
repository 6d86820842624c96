// TripleDoubleHeart: hearts are the wilds (three hearts triple a win, two double it), with sevens,
// bars and cherries, and a sparkling heart as the scatter that starts the free spins. Also the
// free-spin bar, the five payline pictures and the logo. Id 0 is the blank between symbols and stays empty.

import { doc, defs, vGradient, path, roundRectPath, uid } from '../kit/svg.mjs';
import { seven, bar } from '../kit/gems.mjs';
import { emoji } from '../kit/emoji.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sparkle, bokeh } from '../kit/icons.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { raised } from '../kit/panel.mjs';
import { CELL as S, halo, sheets, sheetPicture } from './_bonus_symbols.mjs';
import { paytablePages, machineFile } from './_machine_paytable.mjs';
import { machinePieces } from './_machine_frame.mjs';

const hearts = (count, multiplier, light) => {
    const size = count === 3 ? 0.44 : 0.52;
    const spots = count === 3 ? [[0.04, 0.2], [0.52, 0.2], [0.28, 0.02]] : [[0.06, 0.1], [0.42, 0.1]];
    const pictures = spots.map(([x, y]) => emoji('red-heart', S * x, S * y, S * size)).join('');
    return halo(light, 0.96) + pictures + sparkle(S * 0.78, S * 0.04, S * 0.18) +
        glyphText('WILD', S / 2, S * 0.76, { size: 44, fill: 'pink', rim: 'gold' }) +
        glyphText(multiplier, S * 0.16, S * 0.64, { size: 34, fill: 'gold' });
};

const bars = (tone, count, light) => halo(light, 0.8) + bar(S * 0.08, S * 0.08, S * 0.84, { tone, count });

const scatter = () => halo('#ff9de6', 0.98) + emoji('sparkling-heart', S * 0.12, S * 0.02, S * 0.76) +
    glyphText('SCATTER', S / 2, S * 0.84, { size: 32, fill: 'gold' });

const bodies = [
    '',
    hearts(3, '3X', '#ff5c8a'),
    hearts(2, '2X', '#ff9dcb'),
    halo('#ff7d7d') + seven(S * 0.1, S * 0.08, S * 0.8, { tone: 'red' }),
    bars('purple', 3, '#e39dff'),
    bars('pink', 2, '#ffb3f0'),
    bars('blue', 1, '#9dc0ff'),
    halo('#ff8a8a', 0.8) + emoji('cherries', S * 0.1, S * 0.08, S * 0.8),
    scatter(),
    halo('#ffd27d', 0.9) + bar(S * 0.16, S * 0.04, S * 0.68, { tone: 'purple', count: 1 }) +
        bar(S * 0.16, S * 0.22, S * 0.68, { tone: 'pink', count: 1 }) +
        glyphText('ANY', S / 2, S * 0.82, { size: 40, fill: 'gold' }),
];
const symbols = sheets('fire_cannon/TripleDoubleHeart/symbol', bodies);

// The free-spin bar: a glossy pink plaque with room for its title and counter well.
function freeSpinBar() {
    const plaque = raised({ w: 420, h: 120, r: 30, tone: 'purple' });
    const well = uid('well');
    const body = defs(vGradient(well, [[0, '#2a0530'], [1, '#4e0a52']])) +
        path(roundRectPath(300, 28, 100, 64, 16), { fill: `url(#${well})`, stroke: '#ffd64a', 'stroke-width': 2 });
    return { path: 'machines/triple_double_heart/freespin_bar', width: plaque.width, height: plaque.height,
        svg: plaque.svg.replace('</svg>', `${body}</svg>`), pad: plaque.pad };
}

// Payline k over the reels: a glowing stroke through its three cells with its number at both ends.
const ROWS = [[1, 1, 1], [0, 0, 0], [2, 2, 2], [0, 1, 2], [2, 1, 0]];
const COLOURS = ['#ffe14a', '#ff4a8d', '#4af0ff', '#8dff4a', '#ff9d2e'];
function payline(k) {
    const W = 980;
    const H = 500;
    const xs = [40, W / 6, W / 2, (W * 5) / 6, W - 40];
    const ys = ROWS[k].map((row) => H * (0.18 + 0.32 * row));
    const points = [[xs[0], ys[0]], [xs[1], ys[0]], [xs[2], ys[1]], [xs[3], ys[2]], [xs[4], ys[2]]];
    const d = points.map(([x, y], i) => `${i ? 'L' : 'M'}${x} ${y}`).join('');
    const glow = uid('glow');
    const badge = (x, y) => `<circle cx="${x}" cy="${y}" r="24" fill="${COLOURS[k]}" stroke="#3a0633" stroke-width="4"/>` +
        glyphText(String(k + 1), x, y, { size: 30, fill: 'white' });
    const body = `<defs><filter id="${glow}" x="-10%" y="-20%" width="120%" height="140%"><feGaussianBlur stdDeviation="6"/></filter></defs>` +
        path(d, { fill: 'none', stroke: COLOURS[k], 'stroke-width': 18, 'stroke-linejoin': 'round', opacity: 0.6, filter: `url(#${glow})` }) +
        path(d, { fill: 'none', stroke: '#3a0633', 'stroke-width': 10, 'stroke-linejoin': 'round' }) +
        path(d, { fill: 'none', stroke: COLOURS[k], 'stroke-width': 6, 'stroke-linejoin': 'round' }) +
        badge(points[0][0], points[0][1]) + badge(points[4][0], points[4][1]);
    return { path: `machines/triple_double_heart/payline${k + 1}`, width: W, height: H, scale: 1, svg: doc(W, H, body) };
}

// A velvet lounge: warm pink light, floating hearts and a row of hearts along the floor.
function scenery(w, h) {
    const floating = [[0.05, 0.2, 90], [0.12, 0.55, 70], [0.9, 0.25, 100], [0.86, 0.6, 70], [0.95, 0.45, 50], [0.03, 0.75, 60]]
        .map(([x, y, size], i) => emoji(i % 2 ? 'pink-heart' : 'sparkling-heart', w * x, h * y, size)).join('');
    const glitter = bokeh(w, h, { count: 40, seed: 23, color: '#ffd1f0', minR: 2, maxR: 6, opacity: 0.5 });
    return glitter + floating;
}

const background = () => sceneBackground({
    top: '#2a0420', mid: '#6b0f4e', bottom: '#1e0318', glow: '#ff4fae', seed: 29,
    scenery: scenery(1600, 720),
});

// The machine's name over the reels on one line, between two hearts: the band it sits in is low on a
// wide phone.
const logo = () => doc(960, 100, emoji('red-heart', 12, 10, 80) + emoji('red-heart', 868, 10, 80) +
    glyphText('TRIPLE DOUBLE', 614, 50, { font: FONTS.slab, size: 54, fill: 'pink', rim: 'gold', anchor: 'end' }) +
    glyphText('HEART', 634, 50, { font: FONTS.slab, size: 54, fill: 'gold', rim: 'gold', anchor: 'start' }));

export default [
    ...paytablePages('游戏界面/paytable/TripleDoubleHeart', { title: 'TRIPLE DOUBLE HEART', tone: 'pink', machine: machineFile('TripleDoubleHeart'), picture: sheetPicture(bodies) }),
    ...symbols, freeSpinBar(),
    { path: 'fire_cannon/TripleDoubleHeart/logo', width: 960, height: 100, svg: logo() }, ...[0, 1, 2, 3, 4].map(payline),
    { path: 'machines/triple_double_heart/background', scale: 1, ...background() },
    ...machinePieces('triple_double_heart', {
        body: [[0, '#ff6ac8'], [0.5, '#b0127e'], [1, '#4e0640']],
        column: [[0, '#c9b2c4'], [0.22, '#f7f0f5'], [0.5, '#ffffff'], [0.78, '#f7f0f5'], [1, '#c9b2c4']],
        haloColour: '#ff4fae', bigHaloColour: '#ffd64a',
    }),
];
