// The machines' paytable pages and the buttons of the paytable views.
//
// Every machine of the scene table gets as many pages as its row's "numberOfPaytable" says, under
// "游戏界面/paytable/<sceneName>/0<k>": first its pays, then every line of its file as a small reel
// window, and for the five-reel machines a bonus page. Every machine draws its pays page in its own
// art module from its own file and its own symbols (`_machine_paytable.mjs`), some their feature
// page too, and these pages fill in the rest.
// The pages carry no sentences, only the machine's name and the words that stay the same in every
// language, so one set serves all eleven. The inline pictures that the feature texts show sit in
// one folder per scene type, "frame/paytable/feature/<type>/<name>".

import { TONES, GOLD_STOPS, GOLD_EDGE, INK, darken } from '../kit/color.mjs';
import { emoji } from '../kit/emoji.mjs';
import { gem, seven, bar } from '../kit/gems.mjs';
import { roundBadge, rayFan, glowBlob } from '../kit/icons.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { doc, defs, uid, vGradient, radialGradient, roundRectPath, path as svgPath, circle, rect } from '../kit/svg.mjs';
import { ROWS, machineFile, INLINE_SYMBOLS, inlineSymbols } from '../machines/_machine_paytable.mjs';

export { ROWS, machineFile };

// What each machine looks like: its title, tone and high symbols ('e:' pictures, 'seven:<tone>',
// 'bar:<count>', 'gem:<tone>').
export const LOOKS = {
    'ocean world': ['OCEAN WORLD', 'blue', ['e:dolphin', 'e:tropical-fish', 'e:spiral-shell', 'e:anchor']],
    'magic paradise': ['MAGIC PARADISE', 'purple', ['e:crystal-ball', 'e:rainbow', 'e:sparkles', 'e:star']],
    'pirate': ['PIRATE', 'orange', ['e:parrot', 'e:skull-and-crossbones', 'e:anchor', 'e:money-bag']],
    'gems world': ['GEMS WORLD', 'pink', ['e:gem-stone', 'e:ring', 'e:crown', 'gem:teal']],
    'dragon legend': ['DRAGON LEGEND', 'red', ['e:dragon', 'e:dragon-face', 'e:fire', 'e:crown']],
    'luxurious life': ['LUXURIOUS LIFE', 'gold', ['e:crown', 'e:ring', 'e:money-bag', 'e:trophy']],
    'PartyofFruits': ['PARTY OF FRUITS', 'green', ['e:cherries', 'e:grapes', 'e:watermelon', 'e:lemon']],
    'leprechaun': ['LEPRECHAUN', 'green', ['e:four-leaf-clover', 'e:rainbow', 'e:money-bag', 'e:coin']],
    'luckyandwinnie': ['LUCKY AND WINNIE', 'orange', ['e:bear', 'e:honeybee', 'e:red-heart', 'e:peach']],
    'wildCannonFire': ['WILD CANNON FIRE', 'red', ['e:fire', 'e:collision', 'e:skull-and-crossbones', 'seven:red']],
    'TopCash': ['TOP CASH', 'green', ['seven:gold', 'bar:3', 'bar:2', 'bar:1']],
    'SlidingDiamond': ['SLIDING DIAMOND', 'teal', ['gem:blue', 'seven:red', 'bar:3', 'e:cherries']],
    'MerryChirsmas': ['MERRY CHRISTMAS', 'red', ['seven:red', 'bar:3', 'bar:2', 'bar:1']],
    'HotSeven': ['HOT SEVEN', 'red', ['seven:red', 'seven:blue', 'seven:gold', 'e:cherries']],
    'TripleDoubleHeart': ['TRIPLE DOUBLE HEART', 'pink', ['seven:pink', 'bar:3', 'bar:2', 'e:cherries']],
    'SuperComboRespin': ['SUPER COMBO RESPIN', 'purple', ['seven:red', 'seven:blue', 'bar:3', 'e:cherries']],
    'AmericaFlag': ['AMERICA FLAG', 'blue', ['seven:red', 'seven:blue', 'bar:3', 'bar:1']],
    'TripleDoublePaySliding': ['TRIPLE PAY SLIDING', 'teal', ['seven:red', 'seven:purple', 'seven:green', 'bar:3']],
    'BurningRewind': ['BURNING REWIND', 'orange', ['e:fire', 'seven:orange', 'e:high-voltage', 'bar:2']],
    'LuckyWild': ['LUCKY WILD', 'green', ['seven:green', 'seven:gold', 'bar:3', 'e:coin']],
    'Sliding777Respin': ['777 RESPIN', 'gold', ['seven:gold', 'seven:red', 'seven:blue', 'bar:3']],
};

export const W = 1040, H = 500;

// The pages each machine's own art module draws from its file (`_machine_paytable.mjs`): all of
// them, or the pays page only, the other pages staying here.
const OWN_PAGES = { wildCannonFire: 'all', BurningRewind: 'all', HotSeven: 'all' };
const drawnByMachine = (sceneName, k) => OWN_PAGES[sceneName] === 'all' || k === 1;

function symbol(desc, x, y, size) {
    const [kind, value] = desc.split(':');
    if (kind === 'e') return emoji(value, x + size * 0.08, y + size * 0.08, size * 0.84);
    if (kind === 'seven') return seven(x, y, size, { tone: value });
    if (kind === 'bar') return bar(x, y, size, { count: Number(value), tone: 'blue' });
    return gem(x + size * 0.08, y + size * 0.08, size * 0.84, { tone: value });
}

// A special symbol: a round badge-like plate with its word.
function special(word, tone, x, y, size) {
    const g = uid('plate');
    const t = TONES[tone];
    return defs(vGradient(g, [[0, t.top], [0.5, t.mid], [1, t.bottom]])) +
        circle(x + size / 2, y + size / 2, size * 0.42, { fill: `url(#${g})`, stroke: GOLD_EDGE, 'stroke-width': 3 }) +
        glyphText(word, x + size / 2, y + size / 2, { size: size * (word.length > 5 ? 0.2 : 0.26), fill: 'gold' });
}

function frame(title, tone, body) {
    const t = TONES[tone];
    const back = uid('pageBack');
    return doc(W, H, defs(vGradient('goldLine', GOLD_STOPS) +
        radialGradient(back, [[0, darken(t.mid, 0.35), 0.9], [1, darken(t.deep, 0.45), 0.95]])) +
        svgPath(roundRectPath(4, 4, W - 8, H - 8, 26), { fill: `url(#${back})`, stroke: 'url(#goldLine)', 'stroke-width': 4 }) +
        `<g opacity="0.5">${rayFan(W, H, { count: 22, opacity: 0.12, cy: H * 0.1 })}</g>` +
        glyphText(title, W / 2, 52, { size: 46, fill: 'gold' }) + body);
}

const LINE_COLOURS = ['#ffd64a', '#ff5a5a', '#4ad0ff', '#7dff5a', '#ff7ae0', '#ffa63a', '#b08cff', '#5affd8', '#ffffff', '#ff9f9f'];

// The cards of the lines page: up to five in a row, in as many rows as the lines need, centred in
// the space under the title.
export function lineCards(count) {
    const cols = Math.min(5, count), rows = Math.ceil(count / cols);
    const cw = 176, gx = 22, gy = rows > 2 ? 12 : 34, top = 96, room = H - 20 - top;
    const ch = Math.min(150, (room - (rows - 1) * gy) / rows);
    const left = (W - cols * cw - (cols - 1) * gx) / 2;
    const y0 = top + (room - rows * ch - (rows - 1) * gy) / 2;
    return Array.from({ length: count }, (_, i) => ({
        x: left + (i % cols) * (cw + gx), y: y0 + Math.floor(i / cols) * (ch + gy), cw, ch,
    }));
}

// Each line is the row it passes on each reel: 0 top, 1 middle, 2 bottom.
function linesPage(title, tone, lines) {
    const reels = lines[0].length;
    const cards = lineCards(lines.length);
    let body = '';
    lines.forEach((line, i) => {
        const { x, y, cw, ch } = cards[i];
        // The number above the window; low cards (four rows of them) leave it less room.
        const head = ch >= 120 ? 30 : 22;
        const cell = Math.min((cw - 20) / reels, (ch - head - 10) / 3);
        const gw = cell * reels;
        const ox = x + (cw - gw) / 2, oy = y + head;
        body += svgPath(roundRectPath(x, y, cw, ch, 14), { fill: '#12052a', stroke: 'url(#goldLine)', 'stroke-width': 2 });
        body += glyphText(String(i + 1), x + cw / 2, y + head / 2 + 1, { size: head >= 30 ? 20 : 17, fill: 'white', shadow: false });
        for (let r = 0; r < reels; r += 1)
            for (let row = 0; row < 3; row += 1) {
                const on = line[r] === row;
                body += rect(ox + r * cell + 2, oy + row * cell + 2, cell - 4, cell - 4,
                    { rx: 4, fill: on ? LINE_COLOURS[i % LINE_COLOURS.length] : '#3a2160', opacity: on ? 1 : 0.8 });
            }
        const pts = [];
        for (let r = 0; r < reels; r += 1) {
            const row = line[r];
            pts.push(`${ox + r * cell + cell / 2},${oy + row * cell + cell / 2}`);
        }
        body += `<polyline points="${pts.join(' ')}" fill="none" stroke="${INK}" stroke-width="3" stroke-linejoin="round"/>`;
    });
    return frame(title, tone, body);
}

function bonusPage(title, tone, hero) {
    const size = 250;
    const body = `<g opacity="0.8">${rayFan(W, H, { count: 16, opacity: 0.25, cy: 270, reach: 300 })}</g>` +
        glowBlob(W / 2 - 200, 70, 400, '#ffd64a') +
        symbol(hero, W / 2 - size / 2, 120, size) +
        glyphText('BONUS', W / 2, 420, { size: 72, fill: 'gold', rim: 'gold' });
    return frame(title, tone, body);
}

export function page(row, k) {
    const [title, tone, symbols] = LOOKS[row.sceneName];
    if (k === 2) return linesPage(title, tone, machineFile(row.sceneName).paylines);
    return bonusPage(title, tone, symbols[0]);
}

// The picture that two feature texts show inline for the symbol their feature collects; the others
// show the machine's top symbol.
const FEATURE_SYMBOL = { TopCash: 'e:money-bag', MerryChirsmas: 'e:santa-claus' };

// The feature texts' inline pictures: wild, scatter and bonus plates and the machine's top symbol.
// A machine that draws its own pages draws its own wild, scatter and bonus too.
function featureSprites(row) {
    const [, tone, symbols] = LOOKS[row.sceneName];
    const s = INLINE_SYMBOLS;
    const own = new Set(inlineSymbols(machineFile(row.sceneName)).map(([name]) => name));
    const plate = (name, word, t) => own.has(name) ? [] :
        [{ path: `frame/paytable/feature/${row.type}/${name}`, width: s, height: s, svg: doc(s, s, special(word, t, 0, 0, s)) }];
    return [
        ...plate('wild', 'WILD', 'gold'),
        ...plate('scatter', 'SCATTER', 'purple'),
        ...plate('bonus', 'BONUS', 'green'),
        { path: `frame/paytable/feature/${row.type}/symbol`, width: s, height: s, svg: doc(s, s, symbol(FEATURE_SYMBOL[row.sceneName] ?? symbols[0], 0, 0, s)) },
        { path: `frame/paytable/feature/${row.type}/tone`, width: s, height: s, svg: doc(s, s, circle(s / 2, s / 2, s / 3, { fill: TONES[tone].mid })) },
    ];
}

// The buttons' sheet: left, right and back, then the same three pressed.
function arrowGlyph(direction) {
    const d = direction === 'left' ? 'M62 24L36 50L62 76' : direction === 'right' ? 'M38 24L64 50L38 76' : 'M30 30L70 70M70 30L30 70';
    return (x, y, size, outline) => {
        const line = (stroke, w) => svgPath(d, { fill: 'none', stroke, 'stroke-width': w, 'stroke-linecap': 'round', 'stroke-linejoin': 'round' });
        return `<g transform="translate(${x} ${y}) scale(${size / 100})">${line(outline, 26)}${line('#ffffff', 15)}</g>`;
    };
}

function sheetButton(kind, pressed) {
    const s = 64;
    const tone = kind === 'back' ? 'red' : 'blue';
    const inset = pressed ? 4 : 0;
    return { width: s, height: s, svg: doc(s, s, roundBadge(inset, inset + (pressed ? 1 : 0), s - 2 * inset, tone, arrowGlyph(kind))) };
}

export default () => {
    const entries = [];
    for (const row of ROWS) {
        if (!LOOKS[row.sceneName]) throw new Error(`no paytable look for "${row.sceneName}"`);
        for (let k = 1; k <= row.pages; k += 1)
            if (!drawnByMachine(row.sceneName, k)) entries.push({ path: `游戏界面/paytable/${row.sceneName}/0${k}`, width: W, height: H, scale: 1, svg: page(row, k) });
        entries.push(...featureSprites(row));
    }
    ['left', 'right', 'back'].forEach((kind, i) => {
        entries.push({ path: `游戏界面/paytable/buttons/${i}`, ...sheetButton(kind, false) });
        entries.push({ path: `游戏界面/paytable/buttons/${i + 3}`, ...sheetButton(kind, true) });
    });
    return entries;
};
