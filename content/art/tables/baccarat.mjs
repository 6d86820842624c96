// The baccarat table: the felt, the bet areas and their light, the shoe, the card faces and back,
// the chips, and the beads and rings of the score roads.

import { GOLD_STOPS, GOLD_EDGE, TONES, mix, darken, lighten } from '../kit/color.mjs';
import { chip } from '../kit/gems.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import {
    doc, defs, uid, vGradient, radialGradient, circle, path, rect, roundRectPath, shadowFilter, blurFilter,
    ellipse, num, escapeText,
} from '../kit/svg.mjs';

// ---- felt ----

function felt() {
    const W = 1600, H = 720;
    const g = uid('felt'), v = uid('vig'), gold = uid('gold'), weave = uid('weave'), soft = uid('soft');
    let threads = '';
    for (let x = 0; x < W; x += 6) threads += `<path d="M${x} 0V${H}" stroke="#ffffff" stroke-opacity="0.025" stroke-width="1"/>`;
    for (let y = 0; y < H; y += 6) threads += `<path d="M0 ${y}H${W}" stroke="#000000" stroke-opacity="0.03" stroke-width="1"/>`;
    const cx = W / 2;
    // The table's edge: a padded rail along the top, and the gold line that bounds the bets.
    const rail = `<path d="M0 0H${W}V74Q${cx} 128 0 74Z" fill="#4a1a0c"/>` +
        `<path d="M0 66Q${cx} 120 ${W} 66" fill="none" stroke="url(#${gold})" stroke-width="6"/>` +
        `<path d="M0 58Q${cx} 112 ${W} 58" fill="none" stroke="#2a0c04" stroke-width="3" stroke-opacity="0.6"/>`;
    const arc = `<path d="M170 ${H}Q170 430 ${cx} 420Q${W - 170} 430 ${W - 170} ${H}" fill="none" stroke="url(#${gold})" stroke-width="4" stroke-opacity="0.85"/>` +
        `<path d="M120 ${H}Q120 400 ${cx} 388Q${W - 120} 400 ${W - 120} ${H}" fill="none" stroke="url(#${gold})" stroke-width="2" stroke-opacity="0.55"/>`;
    const title = glyphText('BACCARAT', cx, 334, { font: FONTS.slab, size: 36, fill: ['#1f7a45', '#176238'], outline: '#0b3a20', shadow: false, spacing: 14 });
    return {
        path: 'Baccarat/felt', width: W, height: H, scale: 1,
        svg: doc(W, H, defs(
            radialGradient(g, [[0, '#2fae5f'], [0.55, '#168043'], [1, '#07472a']], { cx: 0.5, cy: 0.55, r: 0.75 }) +
            radialGradient(v, [[0.6, '#000000', 0], [1, '#000000', 0.55]], { cx: 0.5, cy: 0.5, r: 0.72 }) +
            vGradient(gold, GOLD_STOPS) + blurFilter(soft, 1.2) +
            `<pattern id="${weave}" width="${W}" height="${H}" patternUnits="userSpaceOnUse">${threads}</pattern>`) +
            rect(0, 0, W, H, { fill: `url(#${g})` }) + rect(0, 0, W, H, { fill: `url(#${weave})` }) +
            `<g filter="url(#${soft})">${title}</g>` + arc + rect(0, 0, W, H, { fill: `url(#${v})` }) + rail),
    };
}

// ---- bet areas ----

// A bet box printed on the felt: a gold line around a tinted inside. Nine-sliced.
function betArea(name, tone) {
    const W = 120, H = 90, r = 22;
    const t = TONES[tone];
    const g = uid('area'), gold = uid('gold');
    return {
        path: `Baccarat/area/${name}`, width: W, height: H, slice: [30, 30, 30, 30],
        svg: doc(W, H, defs(vGradient(g, [[0, t.mid, 0.5], [1, t.bottom, 0.68]]) + vGradient(gold, GOLD_STOPS)) +
            path(roundRectPath(3, 3, W - 6, H - 6, r), { fill: `url(#${g})`, stroke: `url(#${gold})`, 'stroke-width': 4 }) +
            path(roundRectPath(9, 9, W - 18, H - 18, r - 6), { fill: 'none', stroke: '#ffffff', 'stroke-opacity': 0.25, 'stroke-width': 1.5 })),
    };
}

// The light over a winning area: a soft white rim and wash that the table tints.
function areaLight() {
    const W = 240, H = 150, r = 28;
    const b = uid('blur'), g = uid('wash');
    return {
        path: 'Baccarat/area/light', width: W, height: H,
        svg: doc(W, H, defs(blurFilter(b, 5) + vGradient(g, [[0, '#ffffff', 0.35], [1, '#ffffff', 0.15]])) +
            `<g filter="url(#${b})">${path(roundRectPath(12, 12, W - 24, H - 24, r), { fill: 'none', stroke: '#ffffff', 'stroke-width': 10 })}</g>` +
            path(roundRectPath(14, 14, W - 28, H - 28, r - 2), { fill: `url(#${g})`, stroke: '#ffffff', 'stroke-width': 3 })),
    };
}

// Where a side's cards lie: a faint printed outline.
function cardSlot() {
    const W = 260, H = 150;
    return {
        path: 'Baccarat/card_slot', width: W, height: H,
        svg: doc(W, H, path(roundRectPath(3, 3, W - 6, H - 6, 18), { fill: '#000000', 'fill-opacity': 0.16, stroke: '#f4d77a', 'stroke-opacity': 0.55, 'stroke-width': 2.5, 'stroke-dasharray': '10 7' })),
    };
}

// ---- the shoe ----

function shoe() {
    const W = 150, H = 120;
    const wood = uid('wood'), gold = uid('gold'), sh = uid('sh'), back = uid('back');
    return {
        path: 'Baccarat/shoe', width: W, height: H,
        svg: doc(W, H, defs(vGradient(wood, [[0, '#7b3a1a'], [0.5, '#5a250d'], [1, '#2e1005']]) + vGradient(gold, GOLD_STOPS) +
            vGradient(back, [[0, '#d8283a'], [1, '#8c0f1e']]) + shadowFilter(sh, { dy: 4, blur: 4, opacity: 0.5 })) +
            `<g filter="url(#${sh})">` +
            path('M14 98L30 26H136L136 98Z', { fill: `url(#${wood})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
            path('M30 26L46 12H136V26Z', { fill: darken('#5a250d', 0.2) }) +
            // The top card of the shoe peeking out of the mouth.
            path('M18 94L34 36H64L48 94Z', { fill: `url(#${back})`, stroke: '#ffffff', 'stroke-width': 2 }) +
            rect(14, 96, 122, 10, { rx: 3, fill: `url(#${gold})`, stroke: GOLD_EDGE, 'stroke-width': 1 }) +
            rect(100, 40, 26, 48, { rx: 4, fill: `url(#${gold})`, 'fill-opacity': 0.9 }) + '</g>'),
    };
}

// ---- cards ----

const SUITS = [
    { name: 'spade', color: '#1b1b2b', d: 'M50 10C38 32 16 42 16 60c0 12 14 19 27 10l-6 20h26l-6-20c13 9 27 2 27-10C84 42 62 32 50 10Z' },
    { name: 'heart', color: '#d0101c', d: 'M50 88C30 70 12 56 12 38c0-13 10-22 21-22c7 0 13 4 17 11c4-7 10-11 17-11c11 0 21 9 21 22C88 56 70 70 50 88Z' },
    { name: 'club', color: '#1b1b2b', d: 'M50 10a16 16 0 0 1 14 24a16 16 0 1 1 -4 27l5 27H35l5-27a16 16 0 1 1 -4 -27A16 16 0 0 1 50 10Z' },
    { name: 'diamond', color: '#d0101c', d: 'M50 8L82 50L50 92L18 50Z' },
];
const RANKS = ['K', 'A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q'];
const CW = 100, CH = 140;

const suitAt = (s, x, y, size, flip = false) =>
    `<g transform="translate(${num(x)} ${num(y)})${flip ? ' rotate(180)' : ''} scale(${num(size / 100)}) translate(-50 -50)">${path(s.d, { fill: s.color })}</g>`;

// Pip places for 2 to 10 on the card's inner field, as (column, row) in thirds and sixths.
const PIPS = {
    2: [[1, 0], [1, 6]], 3: [[1, 0], [1, 3], [1, 6]], 4: [[0, 0], [2, 0], [0, 6], [2, 6]],
    5: [[0, 0], [2, 0], [1, 3], [0, 6], [2, 6]], 6: [[0, 0], [2, 0], [0, 3], [2, 3], [0, 6], [2, 6]],
    7: [[0, 0], [2, 0], [1, 1.5], [0, 3], [2, 3], [0, 6], [2, 6]],
    8: [[0, 0], [2, 0], [1, 1.5], [0, 3], [2, 3], [1, 4.5], [0, 6], [2, 6]],
    9: [[0, 0], [2, 0], [0, 2], [2, 2], [1, 3], [0, 4], [2, 4], [0, 6], [2, 6]],
    10: [[0, 0], [2, 0], [1, 1], [0, 2], [2, 2], [0, 4], [2, 4], [1, 5], [0, 6], [2, 6]],
};

function corner(rank, s) {
    const size = rank === '10' ? 19 : 22;
    const one = `<text x="15" y="27" font-family="${FONTS.slab}" font-size="${size}" text-anchor="middle" fill="${s.color}">${escapeText(rank)}</text>` +
        suitAt(s, 15, 40, 15);
    return one + `<g transform="rotate(180 ${CW / 2} ${CH / 2})">${one}</g>`;
}

function cardCenter(rank, s) {
    const n = Number(rank);
    if (rank === 'A') return suitAt(s, CW / 2, CH / 2, 58);
    if (n >= 2) {
        return PIPS[n].map(([c, r]) => suitAt(s, 32 + c * 18, 30 + r * 13.3, 22, r > 3)).join('');
    }
    // Court cards: a framed panel in the suit's colour with the letter and a crown of the suit.
    const red = s.color !== '#1b1b2b';
    const g = uid('court'), gold = uid('gold');
    const body = red ? ['#ffe3e0', '#f7b9b3'] : ['#e2e8ff', '#b9c3ee'];
    return defs(vGradient(g, [[0, body[0]], [1, body[1]]]) + vGradient(gold, GOLD_STOPS)) +
        path(roundRectPath(26, 28, 48, 84, 6), { fill: `url(#${g})`, stroke: `url(#${gold})`, 'stroke-width': 2.5 }) +
        path('M36 50L40 38L46 46L50 34L54 46L60 38L64 50Z', { fill: `url(#${gold})`, stroke: GOLD_EDGE, 'stroke-width': 1 }) +
        `<text x="50" y="88" font-family="${FONTS.slab}" font-size="34" text-anchor="middle" fill="${s.color}">${rank}</text>` +
        suitAt(s, 50, 101, 14);
}

function cardFace(value) {
    const s = SUITS[Math.floor((value - 1) / 13)];
    const rank = RANKS[value % 13];
    const g = uid('paper');
    return {
        path: `Baccarat/cards/${value}`, width: CW, height: CH,
        svg: doc(CW, CH, defs(vGradient(g, [[0, '#ffffff'], [1, '#eef0f6']])) +
            path(roundRectPath(1.5, 1.5, CW - 3, CH - 3, 9), { fill: `url(#${g})`, stroke: '#8f96aa', 'stroke-width': 1.5 }) +
            corner(rank, s) + cardCenter(rank, s)),
    };
}

function cardBack() {
    const g = uid('back'), p = uid('lattice'), gold = uid('gold');
    let lattice = '';
    for (let i = -CH; i < CW + CH; i += 10) {
        lattice += `<path d="M${i} 0L${i + CH} ${CH}" stroke="#ffffff" stroke-opacity="0.22" stroke-width="1.2"/>`;
        lattice += `<path d="M${i + CH} 0L${i} ${CH}" stroke="#ffffff" stroke-opacity="0.22" stroke-width="1.2"/>`;
    }
    return {
        path: 'Baccarat/cards/back', width: CW, height: CH,
        svg: doc(CW, CH, defs(vGradient(g, [[0, '#d8283a'], [1, '#8c0f1e']]) + vGradient(gold, GOLD_STOPS) +
            `<clipPath id="${p}">${path(roundRectPath(9, 9, CW - 18, CH - 18, 5))}</clipPath>`) +
            path(roundRectPath(1.5, 1.5, CW - 3, CH - 3, 9), { fill: '#ffffff', stroke: '#8f96aa', 'stroke-width': 1.5 }) +
            path(roundRectPath(7, 7, CW - 14, CH - 14, 6), { fill: `url(#${g})` }) +
            `<g clip-path="url(#${p})">${lattice}</g>` +
            path(roundRectPath(9, 9, CW - 18, CH - 18, 5), { fill: 'none', stroke: `url(#${gold})`, 'stroke-width': 2 }) +
            circle(CW / 2, CH / 2, 20, { fill: '#8c0f1e', stroke: `url(#${gold})`, 'stroke-width': 3 }) +
            glyphText('M', CW / 2, CH / 2, { font: FONTS.slab, size: 24, fill: 'gold', outline: '#5a0610', shadow: false })),
    };
}

// ---- chips ----

const CHIP_TONES = ['blue', 'red', 'green', 'purple', 'orange'];

function chipArt(name, tone, label) {
    const size = 100;
    return { path: `Baccarat/chip/${name}`, width: size, height: size, svg: doc(size, size, chip(0, 0, size, { tone, label })) };
}

// ---- score roads ----

// A bead of the bead road: blue player, green tie, red banker, with its letter; a red dot top left
// for a banker pair and a blue dot bottom right for a player pair.
function bead(entry) {
    const side = [{ tone: 'blue', letter: 'P' }, { tone: 'green', letter: 'T' }, { tone: 'red', letter: 'B' }][Math.floor(entry / 4)];
    const pairs = entry % 4;
    const t = TONES[side.tone];
    const S = 40, g = uid('bead');
    const dot = (x, y, tone) => circle(x, y, 5.5, { fill: TONES[tone].mid, stroke: '#ffffff', 'stroke-width': 2 });
    return {
        path: `Baccarat/road/bead/${entry}`, width: S, height: S,
        svg: doc(S, S, defs(radialGradient(g, [[0, t.top], [0.6, t.mid], [1, t.bottom]], { cx: 0.4, cy: 0.35, r: 0.7 })) +
            circle(S / 2, S / 2, 17, { fill: `url(#${g})`, stroke: t.deep, 'stroke-width': 2 }) +
            glyphText(side.letter, S / 2, S / 2, { size: 20, fill: 'white', outline: t.deep, shadow: false }) +
            ((pairs & 2) ? dot(8, 8, 'red') : '') + ((pairs & 1) ? dot(S - 8, S - 8, 'blue') : '')),
    };
}

// A big-road ring: red for the banker, blue for the player.
function ring(name, tone) {
    const S = 28, t = TONES[tone];
    return {
        path: `Baccarat/road/${name}`, width: S, height: S,
        svg: doc(S, S, circle(S / 2, S / 2, 10.5, { fill: 'none', stroke: t.deep, 'stroke-width': 6.5 }) +
            circle(S / 2, S / 2, 10.5, { fill: 'none', stroke: t.mid, 'stroke-width': 4 })),
    };
}

// A scoreboard grid of cells of the given pitch on white paper, sized to its board.
function grid(name, W, H, dx, dy, x0, y0) {
    let lines = '';
    for (let x = x0; x < W; x += dx) lines += `<path d="M${num(x)} 2V${H - 2}" stroke="#d6c7a0" stroke-width="1"/>`;
    for (let y = y0; y < H; y += dy) lines += `<path d="M2 ${num(y)}H${W - 2}" stroke="#d6c7a0" stroke-width="1"/>`;
    return {
        path: `Baccarat/road/${name}`, width: W, height: H,
        svg: doc(W, H, path(roundRectPath(1, 1, W - 2, H - 2, 8), { fill: '#fbfaf4' }) + lines +
            path(roundRectPath(1, 1, W - 2, H - 2, 8), { fill: 'none', stroke: '#c9b27a', 'stroke-width': 2 })),
    };
}

// A road board's paper: white with a light grid; nine-sliced so the grid repeats in its middle.
function paper() {
    const W = 60, H = 60;
    return {
        path: 'Baccarat/road/paper', width: W, height: H, slice: [12, 12, 12, 12],
        svg: doc(W, H, path(roundRectPath(1, 1, W - 2, H - 2, 8), { fill: '#fbfaf4', stroke: '#c9b27a', 'stroke-width': 2 })),
    };
}

export default [
    felt(),
    betArea('player', 'blue'), betArea('banker', 'red'), betArea('tie', 'green'), betArea('pair', 'purple'),
    areaLight(), cardSlot(), shoe(),
    ...Array.from({ length: 52 }, (_, i) => cardFace(i + 1)), cardBack(),
    ...CHIP_TONES.map((tone, i) => chipArt(String(i), tone, '')),
    chipArt('allin', 'gold', 'ALL'),
    ...Array.from({ length: 12 }, (_, i) => bead(i)),
    ring('banker', 'red'), ring('player', 'blue'), paper(),
    grid('grid_preview', 270, 116, 18.3, 17.8, 0.5, 0.5),
    grid('grid_bead', 462, 278, 45.7, 45.3, 0.5, 0.5),
    grid('grid_big', 666, 204, 31, 32.9, 0.5, 0.5),
    grid('grid_derived_wide', 666, 96, 30.2, 30.6, 0.5, 0.5),
    grid('grid_derived', 332, 96, 30.2, 30.6, 0.5, 0.5),
];
