// Pictures from the Fluent Emoji set (MIT). emoji(name, x, y, size) places one as a nested SVG.
// The set ships as one 100 MB JSON file; the first use splits it into one small file per picture
// under node_modules/.cache, so later bakes read only the pictures they draw.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { uid, num } from './svg.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const packageDir = path.resolve(here, '../../node_modules/@iconify-json/fluent-emoji');

function cacheDir() {
    const { version } = JSON.parse(fs.readFileSync(path.join(packageDir, 'package.json'), 'utf8'));
    return path.resolve(packageDir, '../../.cache/fluent-emoji', version);
}

function splitSet(dir) {
    const set = JSON.parse(fs.readFileSync(path.join(packageDir, 'icons.json'), 'utf8'));
    const tmp = `${dir}.tmp${process.pid}`;
    fs.mkdirSync(tmp, { recursive: true });
    const size = { width: set.width ?? 16, height: set.height ?? 16 };
    for (const [name, icon] of Object.entries(set.icons)) {
        fs.writeFileSync(path.join(tmp, `${name}.json`), JSON.stringify({ ...size, ...icon }));
    }
    for (const [name, alias] of Object.entries(set.aliases ?? {})) {
        const parent = set.icons[alias.parent];
        if (parent) fs.writeFileSync(path.join(tmp, `${name}.json`), JSON.stringify({ ...size, ...parent, ...alias }));
    }
    // Another bake process may have finished first; either copy is complete.
    try {
        fs.renameSync(tmp, dir);
    } catch {
        fs.rmSync(tmp, { recursive: true, force: true });
    }
}

const loaded = new Map();

export function emojiData(name) {
    if (loaded.has(name)) return loaded.get(name);
    const dir = cacheDir();
    if (!fs.existsSync(dir)) splitSet(dir);
    const file = path.join(dir, `${name}.json`);
    if (!fs.existsSync(file)) throw new Error(`no emoji named "${name}" in the Fluent Emoji set`);
    const data = JSON.parse(fs.readFileSync(file, 'utf8'));
    loaded.set(name, data);
    return data;
}

// Renames the ids inside a picture so several can share a document.
function isolateIds(body) {
    const prefix = uid('e');
    return body
        .replace(/id="([^"]+)"/g, (_, id) => `id="${prefix}${id}"`)
        .replace(/url\(#([^)]+)\)/g, (_, id) => `url(#${prefix}${id})`)
        .replace(/href="#([^"]+)"/g, (_, id) => `href="#${prefix}${id}"`);
}

// The picture fitted into a size x size square at (x, y).
export function emoji(name, x, y, size, extra = '') {
    const e = emojiData(name);
    return `<svg x="${num(x)}" y="${num(y)}" width="${num(size)}" height="${num(size)}"` +
        ` viewBox="${num(e.left ?? 0)} ${num(e.top ?? 0)} ${num(e.width)} ${num(e.height)}"${extra}>` +
        `${isolateIds(e.body)}</svg>`;
}
