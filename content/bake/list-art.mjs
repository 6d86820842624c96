// Lists every art module and the PNG files it makes, as a CMake script, so the build knows each
// baked image and redraws a module when one of its images is missing.
//
//   node list-art.mjs OUT.cmake

import path from 'node:path';
import { artDir, findModules, imageFile, loadEntries, writeIfChanged } from './common.mjs';

const out = process.argv[2];
const seen = new Map();
let text = '# Written by content/bake/list-art.mjs at configure time.\nset(BAKE_ART_MODULES)\n';
for (const rel of findModules()) {
    const id = rel.replace(/\.mjs$/, '').replace(/[^A-Za-z0-9]+/g, '_');
    const entries = await loadEntries(path.join(artDir, rel));
    const files = [];
    for (const e of entries) {
        const key = e.path.toLowerCase();
        if (seen.has(key)) throw new Error(`resource path "${e.path}" is drawn by both ${seen.get(key)} and ${rel}`);
        seen.set(key, rel);
        files.push(imageFile(e.path));
    }
    text += `list(APPEND BAKE_ART_MODULES ${id})\nset(BAKE_ART_${id}_SOURCE "${rel}")\n` +
        `set(BAKE_ART_${id}_FILES\n${files.map((f) => `    "${f}"`).join('\n')})\n`;
}
writeIfChanged(out, text);
