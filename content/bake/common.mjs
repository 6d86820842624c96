// Shared by the bake steps: where things live and how resource paths become file names.

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const contentDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const artDir = path.join(contentDir, 'art');

// Display fonts come from npm; the fallback from Debian's fonts-wqy-microhei.
export const FONT_FILES = {
    'LilitaOne': path.join(contentDir, 'node_modules/@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf'),
    'AlfaSlabOne': path.join(contentDir, 'node_modules/@expo-google-fonts/alfa-slab-one/400Regular/AlfaSlabOne_400Regular.ttf'),
    'WenQuanYiMicroHei': '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc',
};

// Resource paths are what the code asks for: UTF-8, forward slashes, no extension, compared without
// case. A path that is plain ASCII keeps its name on disk; any other gets a stable ASCII name.
const SAFE = /^[A-Za-z0-9_\-/.]+$/;

export function checkResourcePath(p) {
    if (typeof p !== 'string' || !p || p.startsWith('/') || p.endsWith('/') || /[\\;"$\u0000-\u001f]/.test(p) ||
        p.split('/').some((part) => part === '' || part === '.' || part === '..')) {
        throw new Error(`bad resource path "${p}"`);
    }
}

export function bakedName(resourcePath, ext) {
    checkResourcePath(resourcePath);
    if (SAFE.test(resourcePath)) return `${resourcePath}${ext}`;
    const hash = crypto.createHash('sha1').update(resourcePath.toLowerCase()).digest('hex').slice(0, 12);
    const ascii = resourcePath.replace(/[^A-Za-z0-9_\-/.]/g, '').replace(/\/+/g, '/').replace(/^\/|\/$/g, '');
    return `${ascii ? `${ascii}_` : ''}u${hash}${ext}`;
}

export function imageFile(resourcePath) {
    return `images/${bakedName(resourcePath, '.png')}`;
}

// Modules are the .mjs files under art/, except the shared kit and shared files whose names start with _.
export function findModules(dir = artDir, rel = '') {
    const found = [];
    for (const name of fs.readdirSync(dir).sort()) {
        if (name.startsWith('_') || name.startsWith('.')) continue;
        const full = path.join(dir, name);
        const relName = rel ? `${rel}/${name}` : name;
        if (fs.statSync(full).isDirectory()) {
            if (relName !== 'kit') found.push(...findModules(full, relName));
        } else if (name.endsWith('.mjs')) {
            found.push(relName);
        }
    }
    return found;
}

// Loads an art module and returns its entries. A module's default export is a list of entries or
// a function (possibly async) returning one.
export async function loadEntries(modulePath) {
    const mod = await import(pathToUrl(modulePath));
    const value = typeof mod.default === 'function' ? await mod.default() : mod.default;
    if (!Array.isArray(value)) throw new Error(`${modulePath}: default export must be a list of entries`);
    for (const e of value) {
        checkResourcePath(e.path);
        if (!(e.width > 0 && e.height > 0) || typeof e.svg !== 'string') {
            throw new Error(`${modulePath}: entry ${e.path} needs width, height and svg`);
        }
    }
    return value;
}

function pathToUrl(p) {
    return new URL(`file://${path.resolve(p)}`).href;
}

export function writeIfChanged(file, text) {
    if (fs.existsSync(file) && fs.readFileSync(file, 'utf8') === text) return false;
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(`${file}.tmp`, text);
    fs.renameSync(`${file}.tmp`, file);
    return true;
}
