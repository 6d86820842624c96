// The in-machine paytable's payline pictures, "游戏界面/paytable/paylines/line01".."line20": a 5 x 3
// window with the line's cells lit and joined, in the order of the machines' payline tables.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { doc, roundRectPath, path as svgPath, rect } from '../kit/svg.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const { paylines } = JSON.parse(fs.readFileSync(path.resolve(here, '../../data/json/magic paradise.json'), 'utf8'));

const W = 150, H = 96, C = 26, G = 3;
const x0 = (W - (5 * C + 4 * G)) / 2, y0 = (H - (3 * C + 2 * G)) / 2;
const centre = (reel, row) => [x0 + reel * (C + G) + C / 2, y0 + row * (C + G) + C / 2];

function picture(line) {
    let body = svgPath(roundRectPath(1, 1, W - 2, H - 2, 10), { fill: '#1b0a3d', stroke: '#ffd64a', 'stroke-width': 2 });
    for (let reel = 0; reel < 5; ++reel)
        for (let row = 0; row < 3; ++row)
            body += rect(x0 + reel * (C + G), y0 + row * (C + G), C, C,
                { fill: line[reel] === row ? '#ffd64a' : '#3b1a6e', rx: 5 });
    const points = line.map((row, reel) => centre(reel, row).join(' ')).join(' L');
    body += `<path d="M${points}" fill="none" stroke="#e0301e" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>`;
    return body;
}

export default paylines.map((line, i) => ({
    path: `游戏界面/paytable/paylines/line${String(i + 1).padStart(2, '0')}`, width: W, height: H, svg: doc(W, H, picture(line)),
}));
