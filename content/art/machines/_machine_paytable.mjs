// A machine's paytable pages drawn from its own file, so they cannot disagree with it: page 1 lists
// a three-reel machine's every payway as its three symbols and its pay in total bets, best first (a
// five-reel machine gives its own page 1, its pays by run length); page 2 is the machine's feature
// in pictures. The pages carry no sentences, only the name and words that stay the same in every
// language.

import fs from 'node:fs';
import nodePath from 'node:path';
import { fileURLToPath } from 'node:url';
import { doc, defs, vGradient, radialGradient, roundRectPath, path } from '../kit/svg.mjs';
import { rayFan } from '../kit/icons.mjs';
import { glyphText } from '../kit/text.mjs';
import { bar } from '../kit/gems.mjs';
import { TONES, GOLD_STOPS, darken } from '../kit/color.mjs';

export const W = 1040;
export const H = 500;

const here = nodePath.dirname(fileURLToPath(import.meta.url));
const sceneTable = fs.readFileSync(nodePath.resolve(here, '../../data/json/sceneInfo.xml'), 'utf8');

// The rows of the scene table: scene type, scene name, page count.
export const ROWS = [...sceneTable.matchAll(/<scene(\d+)>([\s\S]*?)<\/scene\1>/g)].map(([, type, body]) => ({
    type: Number(type),
    sceneName: /<sceneName>([^<]*)</.exec(body)[1],
    pages: Number(/<numberOfPaytable>([^<]*)</.exec(body)[1]),
}));

// A machine's own file, named by its scene name.
export function machineFile(sceneName) {
    return JSON.parse(fs.readFileSync(nodePath.resolve(here, `../../data/json/${sceneName}.json`), 'utf8'));
}

// The picture of an "any bar" payway symbol in a cell of `size`: one bar of each tone under "ANY".
export function anyBars(size, tones) {
    return tones.map((tone, k) => bar(size * 0.18, size * (0.3 + k * 0.2), size * 0.64, { tone, count: 1 })).join('') +
        glyphText('ANY', size / 2, size * 0.16, { size: size / 4, fill: 'gold', rim: 'gold' });
}

// The size of the pictures the feature texts show inline, "frame/paytable/feature/<type>/<name>".
export const INLINE_SYMBOLS = 48;

// The inline pictures a machine's file gives a symbol for, as [name, symbol id]: its first wild,
// scatter and bonus symbol.
export function inlineSymbols(machine) {
    return ['wild', 'scatter', 'bonus'].flatMap((type) => {
        const symbol = machine.symbols.find((s) => s.type === type);
        return symbol ? [[type, symbol.id]] : [];
    });
}

function frame(title, tone, body) {
    const t = TONES[tone];
    return doc(W, H, defs(vGradient('ptGold', GOLD_STOPS) +
        radialGradient('ptBack', [[0, darken(t.mid, 0.35), 0.9], [1, darken(t.deep, 0.45), 0.95]])) +
        path(roundRectPath(4, 4, W - 8, H - 8, 26), { fill: 'url(#ptBack)', stroke: 'url(#ptGold)', 'stroke-width': 4 }) +
        `<g opacity="0.5">${rayFan(W, H, { count: 22, opacity: 0.12, cy: H * 0.1 })}</g>` +
        glyphText(title, W / 2, 52, { size: 46, fill: 'gold' }) + body);
}

// The rows of the pays page, best pay first: in two columns under the title, as tall as the page
// lets them be, at most 96 units.
export function payRows(machine) {
    const rows = machine.payways.map((way, i) => ({ way, pay: machine.paybacks[i] }))
        .sort((a, b) => b.pay - a.pay);
    const cols = 2, top = 92, bottom = 16;
    const perCol = Math.ceil(rows.length / cols);
    const rowH = Math.min(96, (H - top - bottom) / perCol);
    const y0 = top + (H - top - bottom - perCol * rowH) / 2;
    return rows.map((r, i) => ({ ...r, x: 60 + Math.floor(i / perCol) * 490, y: y0 + (i % perCol) * rowH, w: 450, h: rowH - 10 }));
}

// `picture(id, x, y, size)` draws a symbol; pays are shown as "x" and the multiple of the total bet.
// Page 2 of a machine without a feature page of its own is the lines page the frame's art draws.
function paysPage(title, tone, machine, picture) {
    let body = '';
    for (const { way, pay, x, y, w, h } of payRows(machine)) {
        const cell = Math.min(64, h - 12);
        body += path(roundRectPath(x, y, w, h, 16), { fill: '#12052a', opacity: 0.75, stroke: 'url(#ptGold)', 'stroke-width': 2 });
        way.forEach((id, k) => { body += picture(id, x + 14 + k * (cell + 8), y + (h - cell) / 2, cell); });
        body += glyphText(`x${pay}`, x + 350, y + h / 2, { size: Math.min(44, h * 0.55), fill: 'gold', rim: 'gold' });
    }
    return frame(title, tone, body);
}

// The entries of the pages under `folder` ("…/01", and "…/02" when a feature page is given; the
// folder is named by the scene name), and the feature text's inline pictures of the machine's own
// wild, scatter and bonus. `pays`, when given, is the body of page 1 in place of the payway rows.
export function paytablePages(folder, { title, tone, machine, picture, feature, pays }) {
    const sceneName = folder.split('/').pop();
    const row = ROWS.find((r) => r.sceneName === sceneName);
    if (!row) throw new Error(`no scene "${sceneName}" for the paytable pages`);
    const s = INLINE_SYMBOLS;
    return [
        { path: `${folder}/01`, width: W, height: H, scale: 1, svg: pays === undefined ? paysPage(title, tone, machine, picture) : frame(title, tone, pays) },
        ...(feature === undefined ? [] : [{ path: `${folder}/02`, width: W, height: H, scale: 1, svg: frame(title, tone, feature) }]),
        ...inlineSymbols(machine).map(([name, id]) => ({
            path: `frame/paytable/feature/${row.type}/${name}`, width: s, height: s, svg: doc(s, s, picture(id, 0, 0, s)),
        })),
    ];
}
