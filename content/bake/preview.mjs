// Composes pictures for looking at the baked art: a contact sheet of every image in the manifest,
// a sampler of kit pieces that no resource uses yet, and a mock lobby built from the baked pieces the
// way the game will lay them out (nine-slicing included).
//
//   node preview.mjs BUILD_DIR        writes BUILD_DIR/preview/*.png

import fs from 'node:fs';
import path from 'node:path';
import { Resvg } from '@resvg/resvg-js';
import { FONT_FILES } from './common.mjs';
import { mockLobby, mockPopup } from './preview_lobby.mjs';
import { kitSampler } from './preview_sampler.mjs';
import { doc, rect, escapeText } from '../art/kit/svg.mjs';

const buildDir = path.resolve(process.argv[2] ?? 'build/release');
const resDir = path.join(buildDir, 'res');
const outDir = path.join(buildDir, 'preview');
const manifest = JSON.parse(fs.readFileSync(path.join(resDir, 'manifest.json'), 'utf8'));
fs.mkdirSync(outDir, { recursive: true });

const fontOptions = { loadSystemFonts: false, fontFiles: Object.values(FONT_FILES), defaultFontFamily: 'Lilita One' };

export function render(svg, file, width) {
    const png = new Resvg(svg, { font: fontOptions, fitTo: { mode: 'width', value: width } }).render().asPng();
    fs.writeFileSync(file, png);
    console.log(`wrote ${file}`);
}

// Baked images by resource path, as data URLs with their manifest facts.
const images = new Map();
for (const [key, entry] of Object.entries(manifest.resources)) {
    if (entry.type !== 'image') continue;
    const data = fs.readFileSync(path.join(resDir, entry.file)).toString('base64');
    images.set(key, { ...entry, href: `data:image/png;base64,${data}` });
}

function contactSheet() {
    const cellW = 200;
    const cellH = 170;
    const columns = 8;
    const keys = [...images.keys()];
    const rows = Math.ceil(keys.length / columns);
    const width = cellW * columns;
    const height = cellH * rows + 40;
    let body = rect(0, 0, width, height, { fill: '#241634' }) +
        `<text x="16" y="28" font-family="Lilita One" font-size="20" fill="#ffd64a">${keys.length} baked images</text>`;
    keys.forEach((key, i) => {
        const img = images.get(key);
        const x = (i % columns) * cellW;
        const y = 40 + Math.floor(i / columns) * cellH;
        const fit = Math.min((cellW - 20) / img.width, (cellH - 44) / img.height, 1);
        const w = img.width * fit;
        const h = img.height * fit;
        body += rect(x + 4, y + 4, cellW - 8, cellH - 8, { fill: i % 2 ? '#3a2552' : '#33204a', rx: 6 }) +
            `<image x="${x + (cellW - w) / 2}" y="${y + 8 + (cellH - 44 - h) / 2}" width="${w}" height="${h}" href="${img.href}"/>` +
            `<text x="${x + cellW / 2}" y="${y + cellH - 24}" font-family="Lilita One" font-size="12" fill="#ffffff" text-anchor="middle">${escapeText(key)}</text>` +
            `<text x="${x + cellW / 2}" y="${y + cellH - 10}" font-family="Lilita One" font-size="10" fill="#b9a6d6" text-anchor="middle">` +
            `${img.width}x${img.height}${img.slice ? ` slice ${img.slice.join(',')}` : ''}</text>`;
    });
    render(doc(width, height, body), path.join(outDir, 'contact_sheet.png'), width);
}

contactSheet();
render(kitSampler(), path.join(outDir, 'kit_sampler.png'), 1600);
render(mockLobby(images), path.join(outDir, 'mock_lobby.png'), 1600);
render(mockPopup(images), path.join(outDir, 'mock_popup.png'), 1600);
