// A three-reel machine's paytable pages drawn from its own file, so they cannot disagree with it:
// page 1 lists every payway as its three symbols and its pay in total bets, best first; page 2 is
// the machine's feature in pictures. The pages carry no sentences, only the name and words that
// stay the same in every language.

import { doc, defs, vGradient, radialGradient, roundRectPath, path } from '../kit/svg.mjs';
import { rayFan } from '../kit/icons.mjs';
import { glyphText } from '../kit/text.mjs';
import { TONES, GOLD_STOPS, darken } from '../kit/color.mjs';

export const W = 1040;
export const H = 500;

function frame(title, tone, body) {
    const t = TONES[tone];
    return doc(W, H, defs(vGradient('ptGold', GOLD_STOPS) +
        radialGradient('ptBack', [[0, darken(t.mid, 0.35), 0.9], [1, darken(t.deep, 0.45), 0.95]])) +
        path(roundRectPath(4, 4, W - 8, H - 8, 26), { fill: 'url(#ptBack)', stroke: 'url(#ptGold)', 'stroke-width': 4 }) +
        `<g opacity="0.5">${rayFan(W, H, { count: 22, opacity: 0.12, cy: H * 0.1 })}</g>` +
        glyphText(title, W / 2, 52, { size: 46, fill: 'gold' }) + body);
}

// `picture(id, x, y, size)` draws a symbol; pays are shown as "x" and the multiple of the total bet.
function paysPage(title, tone, machine, picture) {
    const rows = machine.payways.map((way, i) => ({ way, pay: machine.paybacks[i] }))
        .sort((a, b) => b.pay - a.pay);
    const cols = 2, cell = 64, rowH = 96;
    const perCol = Math.ceil(rows.length / cols);
    let body = '';
    rows.forEach(({ way, pay }, i) => {
        const col = Math.floor(i / perCol), row = i % perCol;
        const x = 60 + col * 490, y = 96 + row * rowH;
        body += path(roundRectPath(x, y, 450, rowH - 12, 16), { fill: '#12052a', opacity: 0.75, stroke: 'url(#ptGold)', 'stroke-width': 2 });
        way.forEach((id, k) => { body += picture(id, x + 12 + k * (cell + 6), y + 10, cell); });
        body += glyphText(`x${pay}`, x + 350, y + (rowH - 12) / 2, { size: 44, fill: 'gold', rim: 'gold' });
    });
    return frame(title, tone, body);
}

// The entries of both pages under `folder` ("…/01", "…/02").
export function paytablePages(folder, { title, tone, machine, picture, feature }) {
    return [
        { path: `${folder}/01`, width: W, height: H, scale: 1, svg: paysPage(title, tone, machine, picture) },
        { path: `${folder}/02`, width: W, height: H, scale: 1, svg: frame(title, tone, feature) },
    ];
}
