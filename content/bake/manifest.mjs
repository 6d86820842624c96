// Merges the parts of the bake into res/manifest.json: one map from the resource paths the code asks
// for to baked files, with what the code needs to know before it loads them (pixel size, scale,
// nine-slice borders, shadow pads, clip lengths).
//
//   node manifest.mjs INPUTS.json RES_DIR

import fs from 'node:fs';
import path from 'node:path';
import { checkResourcePath, writeIfChanged } from './common.mjs';

const [inputsPath, resDir] = process.argv.slice(2);
const inputs = JSON.parse(fs.readFileSync(inputsPath, 'utf8'));
const resources = {};
const owners = new Map();

// Paths are compared without case at run time, so two that differ only in case are an error here.
function add(resourcePath, entry, owner) {
    checkResourcePath(resourcePath);
    const key = resourcePath.toLowerCase();
    if (owners.has(key)) throw new Error(`resource "${resourcePath}" comes from both ${owners.get(key)} and ${owner}`);
    if (!fs.existsSync(path.join(resDir, entry.file))) throw new Error(`${owner}: ${entry.file} was not baked`);
    owners.set(key, owner);
    resources[resourcePath] = entry;
}

for (const fragmentPath of inputs.art) {
    const fragment = JSON.parse(fs.readFileSync(fragmentPath, 'utf8'));
    for (const [p, image] of Object.entries(fragment.images)) add(p, { type: 'image', ...image }, `art/${fragment.module}`);
}
for (const [p, file] of inputs.fonts) add(p, { type: 'font', file }, 'fonts');
for (const [p, metaPath] of inputs.sounds) {
    const meta = JSON.parse(fs.readFileSync(metaPath, 'utf8'));
    add(p, { type: 'sound', ...meta }, path.basename(metaPath));
}
// Data files are asked for by their path inside content/data, without the extension ("json/sceneInfo").
for (const file of inputs.data) add(file.replace(/^data\//, '').replace(/\.[^./]+$/, ''), { type: 'data', file }, file);

// Files left from entries that no longer exist would linger in the tree; the folders the bake owns
// keep only what the manifest lists.
function prune(dir, keep) {
    if (!fs.existsSync(dir)) return;
    for (const name of fs.readdirSync(dir)) {
        const full = path.join(dir, name);
        if (fs.statSync(full).isDirectory()) {
            prune(full, keep);
            if (fs.readdirSync(full).length === 0) fs.rmdirSync(full);
        } else if (!keep.has(path.relative(resDir, full))) {
            fs.rmSync(full);
        }
    }
}
const listed = new Set(Object.values(resources).map((e) => path.normalize(e.file)));
for (const owned of ['images', 'sounds', 'data']) prune(path.join(resDir, owned), listed);

const sorted = Object.fromEntries(Object.keys(resources).sort().map((k) => [k, resources[k]]));
const manifest = { version: 1, fallbackFonts: inputs.fallbackFonts, resources: sorted };
writeIfChanged(path.join(resDir, 'manifest.json'), `${JSON.stringify(manifest, null, 1)}\n`);
const now = new Date();
fs.utimesSync(path.join(resDir, 'manifest.json'), now, now);
