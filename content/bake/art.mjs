// Draws one art module: renders each entry's SVG to PNG under the resource tree and writes the
// module's part of the manifest. Entries whose SVG and size are unchanged since the last run are
// not rendered again, only touched, so the build sees them as fresh.
//
//   node art.mjs MODULE.mjs RES_DIR FRAGMENT.json

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { Resvg } from '@resvg/resvg-js';
import { FONT_FILES, imageFile, loadEntries, writeIfChanged } from './common.mjs';

const DEFAULT_SCALE = 2;

const [modulePath, resDir, fragmentPath] = process.argv.slice(2);
if (!fragmentPath) {
    console.error('usage: node art.mjs MODULE.mjs RES_DIR FRAGMENT.json');
    process.exit(2);
}

const fontOptions = {
    loadSystemFonts: false,
    fontFiles: Object.values(FONT_FILES).filter((f) => fs.existsSync(f)),
    defaultFontFamily: 'Lilita One',
};

function previous() {
    try {
        return JSON.parse(fs.readFileSync(fragmentPath, 'utf8'));
    } catch {
        return { hashes: {} };
    }
}

// Slice borders and pads are drawn in logical units; the manifest gives them in PNG pixels.
const toPixels = (list, scale) => (list ? list.map((v) => Math.round(v * scale)) : undefined);

const entries = await loadEntries(modulePath);
const old = previous();
const fragment = { module: path.basename(modulePath), images: {}, hashes: {} };
const now = new Date();
let drawn = 0;

for (const e of entries) {
    const scale = e.scale ?? DEFAULT_SCALE;
    const pixelWidth = Math.round(e.width * scale);
    const pixelHeight = Math.round(e.height * scale);
    const file = imageFile(e.path);
    const target = path.join(resDir, file);
    const hash = crypto.createHash('sha1').update(`${pixelWidth}x${pixelHeight}\n${e.svg}`).digest('hex');
    if (old.hashes[e.path] === hash && fs.existsSync(target)) {
        fs.utimesSync(target, now, now);
    } else {
        const image = new Resvg(e.svg, { font: fontOptions, fitTo: { mode: 'width', value: pixelWidth } }).render();
        if (image.height !== pixelHeight) {
            throw new Error(`${e.path}: drew ${image.width}x${image.height}, expected ${pixelWidth}x${pixelHeight}`);
        }
        fs.mkdirSync(path.dirname(target), { recursive: true });
        fs.writeFileSync(target, image.asPng());
        drawn += 1;
    }
    fragment.hashes[e.path] = hash;
    fragment.images[e.path] = {
        file, width: pixelWidth, height: pixelHeight, scale,
        ...(e.slice && { slice: toPixels(e.slice, scale) }),
        ...(e.pad && e.pad.some((v) => v) && { pad: toPixels(e.pad, scale) }),
        ...(e.inset && { inset: e.inset }),
    };
}

// Always rewrite the fragment so its time stamp moves past the inputs.
writeIfChanged(fragmentPath, JSON.stringify(fragment, null, 1));
fs.utimesSync(fragmentPath, now, now);
if (drawn) console.log(`${path.basename(modulePath)}: drew ${drawn} of ${entries.length}`);
