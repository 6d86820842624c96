// The pieces every classic machine draws the same way, each in its own colours: the 12 symbols
// ("icons/<folder>/icon0".."icon11" in id order, 170 units square, pictures filling about 85 % of
// the cell), the reel backing, the scenery behind the machine, the bet-number plates, the wild
// multiplier badges and the pays page of its paytable, drawn from its file with those symbols. A machine module gives its theme and exports `classicMachine(theme)`.
//
// Symbol ids: 0 the wild, 1..5 the high pictures, 6..8 the card letters, 9 the scatter, 10 and 11 the
// wilds that double and triple.

import { doc, defs, radialGradient, vGradient, rect, roundRectPath, path, uid, circle, num } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { gem, seven } from '../kit/gems.mjs';
import { glyphText } from '../kit/text.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { sparkle, glowBlob, bokeh, rayFan } from '../kit/icons.mjs';
import { TONES, GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { ROWS, machineFile, paytablePages, H } from './_machine_paytable.mjs';
import { LOOKS } from '../frame/paytable.mjs';

const S = 170;

// A picture: 'e:<emoji>', 'gem:<tone>' or 'seven:<tone>'.
function picture(desc, x, y, size) {
    const [kind, value] = desc.split(':');
    if (kind === 'gem') return gem(x + size * 0.04, y + size * 0.04, size * 0.92, { cut: 'brilliant', tone: value });
    if (kind === 'seven') return seven(x, y, size, { tone: value });
    return emoji(value, x, y, size);
}

// A round plate in a tone behind a symbol, so every machine's cells share one finish.
function plate(tone) {
    const g = uid('plate');
    const t = TONES[tone];
    return defs(radialGradient(g, [[0, t.top, 0.5], [0.7, t.mid, 0.22], [1, t.deep ?? t.bottom, 0]])) +
        circle(S / 2, S / 2, S * 0.47, { fill: `url(#${g})` });
}

const high = ([desc, halo, tone]) =>
    plate(tone) + glowBlob(S * 0.1, S * 0.1, S * 0.8, halo) + picture(desc, S * 0.1, S * 0.06, S * 0.8);

const letter = ([text, fill]) => glyphText(text, S / 2, S * 0.5, { size: 118, fill, rim: 'gold' });

function wild(theme, mark) {
    const { picture: desc, halo, fill = 'red' } = theme.wild;
    return glowBlob(0, 0, S, halo) +
        picture(desc, S * 0.14, S * 0.0, S * 0.72) +
        sparkle(S * 0.06, S * 0.08, S * 0.2) + sparkle(S * 0.74, S * 0.04, S * 0.16) +
        glyphText('WILD', S / 2, S * 0.8, { size: 50, fill, rim: 'gold' }) +
        (mark ? glyphText(mark, S * 0.8, S * 0.3, { size: 46, fill: 'gold' }) : '');
}

function scatter(theme) {
    const { picture: desc, halo, word = 'SCATTER', fill = 'pink' } = theme.scatter;
    return glowBlob(0, 0, S, halo) + rayFan(S, S, { count: 12, color: halo, opacity: 0.3 }) +
        picture(desc, S * 0.16, S * 0.02, S * 0.68) +
        glyphText(word, S / 2, S * 0.82, { size: word.length > 6 ? 34 : 42, fill, rim: 'gold' });
}

// One reel's backing: a deep column in the machine's colours, lighter in the middle row.
function reelBacking({ deep, mid, shine, edge }) {
    const w = 170;
    const h = 400;
    const g = uid('reel');
    const s = uid('shine');
    const body = defs(vGradient(g, [[0, deep], [0.5, mid], [1, deep]]) +
        radialGradient(s, [[0, shine, 0.28], [1, shine, 0]], { cx: 0.5, cy: 0.5, r: 0.6 })) +
        path(roundRectPath(2, 2, w - 4, h - 4, 10), { fill: `url(#${g})` }) +
        rect(2, 2, w - 4, h - 4, { fill: `url(#${s})` }) +
        path(roundRectPath(2, 2, w - 4, h - 4, 10), { fill: 'none', stroke: edge, 'stroke-width': 3 });
    return { width: w, height: h, svg: doc(w, h, body) };
}

// The bet plate of one bet step: a gold-rimmed pill with the step's number.
function betPlate(tone, label) {
    const w = 120;
    const h = 56;
    const g = uid('bet');
    const rim = uid('betRim');
    const t = TONES[tone];
    return {
        width: w, height: h,
        svg: doc(w, h, defs(vGradient(g, [[0, t.top], [0.5, t.mid], [1, t.bottom]]) + vGradient(rim, GOLD_STOPS)) +
            path(roundRectPath(2, 2, w - 4, h - 4, h / 2 - 2), { fill: `url(#${rim})`, stroke: GOLD_EDGE, 'stroke-width': 1.5 }) +
            path(roundRectPath(6, 6, w - 12, h - 12, h / 2 - 6), { fill: `url(#${g})` }) +
            glyphText(label, w / 2, h / 2, { size: 30, fill: 'gold' })),
    };
}

// A wild multiplier badge: a gold coin with "x<m>".
function multiplierBadge(tone, m) {
    const s = 96;
    const g = uid('badge');
    const t = TONES[tone];
    return {
        width: s, height: s,
        svg: doc(s, s, defs(vGradient(g, GOLD_STOPS)) +
            circle(s / 2, s / 2, s * 0.46, { fill: `url(#${g})`, stroke: GOLD_EDGE, 'stroke-width': 2 }) +
            circle(s / 2, s / 2, s * 0.36, { fill: t.mid }) +
            glyphText(`x${m}`, s / 2, s / 2, { size: 40, fill: 'gold' })),
    };
}

// Scenery pictures scattered at the sides of the frame, where the reels leave room.
export function sideProps(w, h, pictures, { seed = 1, size = 120 } = {}) {
    const spots = [[0.02, 0.14], [0.9, 0.12], [0.05, 0.5], [0.9, 0.48], [0.01, 0.76], [0.92, 0.78]];
    return spots.map(([x, y], i) => {
        const p = pictures[(i + seed) % pictures.length];
        const k = size * (0.8 + ((i * 37 + seed) % 5) * 0.08);
        return glowBlob(w * x - k * 0.1, h * y - k * 0.1, k * 1.2, '#ffffff') + picture(p, w * x, h * y, k);
    }).join('');
}

export { bokeh, sparkle, glowBlob, emoji, picture, reelBacking };

// What a symbol of the file pays for a run of each length, in bets per line: a wild pays the first
// symbol's row, as the machine scores it.
const runPays = (machine, symbol) => (symbol.type === 'wild' ? machine.symbols[0] : symbol).paytable ?? [];

// The rows of a five-reel machine's pays page: every symbol that pays, in id order (the wilds that
// multiply pay the wild's row and are left out), in two columns under the title; and the run
// lengths that any of them pays, longest first, one column of pays each.
export function classicPayRows(machine) {
    const shown = machine.symbols.filter((s) => runPays(machine, s).some((pay) => pay > 0) &&
        !(s.type === 'wild' && (s.wildMultiplier ?? 1) > 1));
    const counts = [5, 4, 3, 2, 1].filter((n) => shown.some((s) => runPays(machine, s)[n] > 0));
    const cols = 2, top = 92, bottom = 16, left = 24, w = 480, gap = 32;
    const perCol = Math.ceil(shown.length / cols);
    const rowH = Math.min(96, (H - top - bottom) / perCol);
    const y0 = top + (H - top - bottom - perCol * rowH) / 2;
    const rows = shown.map((symbol, i) => ({
        symbol, pays: runPays(machine, symbol),
        x: left + Math.floor(i / perCol) * (w + gap), y: y0 + (i % perCol) * rowH, w, h: rowH - 10,
    }));
    return { counts, rows };
}

// The pays page's body: each symbol's picture, then for every length it pays the length in white
// and, just after it, the pay in gold.
function classicPaysBody(machine, symbolPicture) {
    const { counts, rows } = classicPayRows(machine);
    let body = '';
    for (const { symbol, pays, x, y, w, h } of rows) {
        const cell = Math.min(64, h - 8);
        body += path(roundRectPath(x, y, w, h, 16), { fill: '#12052a', opacity: 0.75, stroke: 'url(#ptGold)', 'stroke-width': 2 });
        body += symbolPicture(symbol.id, x + 12, y + (h - cell) / 2, cell);
        const from = x + cell + 24, slot = (x + w - 10 - from) / counts.length;
        const countSize = Math.min(22, h * 0.34), paySize = Math.min(34, h * 0.5, (slot - 36) / 2.3);
        counts.forEach((n, k) => {
            if (!(pays[n] > 0)) return;
            const sx = from + k * slot, cy = y + h / 2;
            body += glyphText(String(n), sx + countSize * 0.4, cy, { size: countSize, fill: 'white', shadow: false });
            body += glyphText(String(pays[n]), sx + countSize + 4, cy, { size: paySize, fill: 'gold', rim: 'gold', anchor: 'start' });
        });
    }
    return body;
}

// The paytable pages a five-reel machine of scene type `type` draws from its file: its pays page,
// with `bodies` (its symbols' drawings in id order, 170 units square) drawn whole, also where the
// reels shrink them inside their cells, and the feature text's pictures of its wild and scatter.
export function classicPaytable(type, bodies) {
    const { sceneName } = ROWS.find((row) => row.type === type);
    const machine = machineFile(sceneName);
    const [title, tone] = LOOKS[sceneName];
    const picture = (id, x, y, size) => `<g transform="translate(${num(x)} ${num(y)}) scale(${num(size / S)})">${bodies[id]}</g>`;
    return paytablePages(`游戏界面/paytable/${sceneName}`, { title, tone, machine, picture, pays: classicPaysBody(machine, picture) });
}

// A tall side picture beside the reels ("游戏界面/scene<type>l" and "…r"): two of the machine's
// high symbols on a soft glow in its colour, drawn toward the screen's edge.
function sidePicture(theme, left) {
    const w = 220;
    const h = 520;
    const glow = uid('side');
    const x = left ? 0 : w - 150;
    const [a, b] = left ? [theme.highs[0], theme.highs[1]] : [theme.highs[2], theme.highs[3]];
    const body = defs(radialGradient(glow, [[0, theme.background.glow, 0.5], [1, theme.background.glow, 0]],
        { cx: left ? 0.2 : 0.8, cy: 0.55, r: 0.6 })) +
        rect(0, 0, w, h, { fill: `url(#${glow})` }) +
        picture(a[0], left ? x - 10 : x, 290, 150) + picture(b[0], left ? x + 4 : x + 30, 120, 110) +
        sparkle(left ? 20 : w - 60, 50, 40) + sparkle(left ? 70 : w - 100, 240, 30) + sparkle(left ? 10 : w - 50, h - 70, 36);
    return { width: w, height: h, svg: doc(w, h, body) };
}

// Everything one machine bakes. `theme`:
//   folder: the symbols' folder and the art folder ("ocean_world");
//   wild: { picture, halo, fill }, scatter: { picture, halo, word, fill };
//   highs: five [picture, halo, plate tone]; letters: three [text, fill tone];
//   reel: { deep, mid, shine, edge }; background: sceneBackground's options with `scenery(w, h)`;
//   type: the scene type, betTone and betSteps (labels of the bet-number plates);
//   multipliers: the wild multipliers above 1 that get a badge;
//   symbolScale: { normal, special }, for machines whose reels draw their symbols larger than the cell
//   (the picture shrinks inside its square by that much; special is the wilds and the scatter).
export function classicMachine(theme) {
    const folder = `icons/${theme.folder}`;
    const special = (id) => id === 0 || id === 9 || id >= 10;
    const shrink = (id, body) => {
        const k = theme.symbolScale?.[special(id) ? 'special' : 'normal'];
        return k ? `<g transform="translate(${(S * (1 - k)) / 2} ${(S * (1 - k)) / 2}) scale(${k})">${body}</g>` : body;
    };
    // The manifest says how much of its square a shrunk symbol fills, so a paytable can show it at
    // the size the other machines' symbols have.
    const symbol = (id, body) => {
        const inset = theme.symbolScale?.[special(id) ? 'special' : 'normal'];
        return { path: `${folder}/icon${id}`, width: S, height: S, svg: doc(S, S, shrink(id, body)), ...(inset && { inset }) };
    };
    const bodies = [
        wild(theme, ''),
        ...theme.highs.map(high),
        ...theme.letters.map(letter),
        scatter(theme),
        wild(theme, 'x2'),
        wild(theme, 'x3'),
    ];
    const { scenery, ...look } = theme.background;
    return [
        ...bodies.map((body, id) => symbol(id, body)),
        ...classicPaytable(theme.type, bodies),
        { path: `游戏界面/machines/${theme.folder}/reel`, ...reelBacking(theme.reel) },
        { path: `游戏界面/scene${theme.type}l`, ...sidePicture(theme, true) },
        { path: `游戏界面/scene${theme.type}r`, ...sidePicture(theme, false) },
        { path: `machines/${theme.folder}/background`, scale: 1, ...sceneBackground({ ...look, scenery: scenery(1600, 720) }) },
        ...theme.betSteps.map((label, k) => ({
            path: `betNumber/scene${theme.type}no${k + 1}`, ...betPlate(theme.betTone, label),
        })),
        ...(theme.multipliers ?? [2, 3]).map((m) => ({
            path: `游戏界面/machines/${theme.folder}/倍数${m}`, ...multiplierBadge(theme.betTone, m),
        })),
    ];
}
