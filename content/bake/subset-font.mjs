// Cuts a large font down to the characters of the game's own texts (every file under the given
// folders) plus whole blocks named below, so the baked tree stays small. Anything else still shows,
// from the fonts after this one in the fallback list.
//
//   node subset-font.mjs FONT FACE_INDEX OUT.otf UNICODE_RANGES DIR...

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const [font, faceIndex, out, ranges, ...dirs] = process.argv.slice(2);

function* files(dir) {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
        const full = path.join(dir, entry.name);
        if (entry.isDirectory()) yield* files(full);
        else if (/\.(json|xml|txt)$/i.test(entry.name)) yield full;
    }
}

const characters = new Set();
for (const dir of dirs) for (const file of files(dir)) for (const c of fs.readFileSync(file, 'utf8')) characters.add(c);

fs.mkdirSync(path.dirname(out), { recursive: true });
const textFile = `${out}.txt`;
fs.writeFileSync(textFile, [...characters].sort().join(''));
const run = spawnSync('pyftsubset', [font, `--font-number=${faceIndex}`, `--text-file=${textFile}`,
    `--unicodes=${ranges}`, `--output-file=${out}`], { stdio: 'inherit' });
fs.rmSync(textFile, { force: true });
if (run.status !== 0) {
    console.error(`subsetting ${font} failed`);
    process.exit(1);
}
