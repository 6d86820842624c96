// Builds one asset package: draws the folder's art modules to PNG, takes its other files as they
// are, and zips the lot with the `zip` tool. Entry times are fixed so that the same sources always
// give the same bytes; the zip is written beside the target and renamed over it.
//
//   node package.mjs PACKAGE_DIR STAGING_DIR OUT_FILE

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { Resvg } from '@resvg/resvg-js';
import { FONT_FILES, loadEntries } from './common.mjs';

const DEFAULT_SCALE = 2;
const FIXED_TIME = new Date('2020-01-01T00:00:00Z');

const [packageDir, stagingDir, outFile] = process.argv.slice(2);
if (!outFile) {
    console.error('usage: node package.mjs PACKAGE_DIR STAGING_DIR OUT_FILE');
    process.exit(2);
}

const fontOptions = {
    loadSystemFonts: false,
    fontFiles: Object.values(FONT_FILES).filter((f) => fs.existsSync(f)),
    defaultFontFamily: 'Lilita One',
};

function sourceFiles(dir, rel = '') {
    const out = [];
    for (const name of fs.readdirSync(path.join(dir, rel)).sort()) {
        const relPath = rel ? `${rel}/${name}` : name;
        if (fs.statSync(path.join(dir, relPath)).isDirectory()) out.push(...sourceFiles(dir, relPath));
        else out.push(relPath);
    }
    return out;
}

fs.rmSync(stagingDir, { recursive: true, force: true });
const entries = [];
const put = (name, bytes) => {
    if (entries.includes(name)) throw new Error(`${packageDir}: two files make ${name}`);
    const target = path.join(stagingDir, name);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    fs.writeFileSync(target, bytes);
    fs.utimesSync(target, FIXED_TIME, FIXED_TIME);
    entries.push(name);
};

for (const file of sourceFiles(packageDir)) {
    const base = path.basename(file);
    if (file === 'README.md' || base.startsWith('_')) continue;
    if (!file.endsWith('.mjs')) {
        put(file, fs.readFileSync(path.join(packageDir, file)));
        continue;
    }
    for (const e of await loadEntries(path.join(packageDir, file))) {
        const scale = e.scale ?? DEFAULT_SCALE;
        const width = Math.round(e.width * scale);
        const image = new Resvg(e.svg, { font: fontOptions, fitTo: { mode: 'width', value: width } }).render();
        put(`${e.path}.png`, image.asPng());
    }
}
if (!entries.length) throw new Error(`${packageDir}: nothing to pack`);

fs.mkdirSync(path.dirname(outFile), { recursive: true });
const partial = `${outFile}.part`;
fs.rmSync(partial, { force: true });
// -X leaves out owner and extra time fields, -D leaves out folder entries.
execFileSync('zip', ['-X', '-D', '-q', partial, ...entries.sort()], { cwd: stagingDir });
fs.renameSync(partial, outFile);
