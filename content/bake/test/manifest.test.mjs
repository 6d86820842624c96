// Checks the baked resource tree against its manifest: every file is there with the size, slice
// borders and clip length the manifest promises. BAKE_RES names the tree (build/<preset>/res).

import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';

const resDir = process.env.BAKE_RES;
const manifest = resDir && JSON.parse(fs.readFileSync(path.join(resDir, 'manifest.json'), 'utf8'));
const skip = !resDir && 'set BAKE_RES to a baked res/ folder';
const entries = (type) => Object.entries(manifest.resources).filter(([, e]) => e.type === type);

test('no two resource paths differ only in case', { skip }, () => {
    const seen = new Set();
    for (const key of Object.keys(manifest.resources)) {
        assert.ok(!seen.has(key.toLowerCase()), key);
        seen.add(key.toLowerCase());
    }
});

test('images are PNGs of the stated size with sane slice borders and pads', { skip }, () => {
    assert.ok(entries('image').length > 50);
    for (const [key, e] of entries('image')) {
        const png = fs.readFileSync(path.join(resDir, e.file));
        assert.equal(png.toString('latin1', 1, 4), 'PNG', key);
        assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [e.width, e.height], key);
        assert.ok(e.scale > 0, key);
        if (e.slice) {
            const [l, b, r, t] = e.slice;
            assert.ok([l, b, r, t].every((v) => v >= 0), key);
            assert.ok(l + r < e.width && t + b < e.height, `${key}: borders leave no middle`);
            if (e.pad) e.pad.forEach((p, i) => assert.ok(p <= e.slice[i], `${key}: pad ${i} outside its border`));
        }
    }
});

// The last Ogg page's granule position is the clip's sample count for Vorbis.
function oggSamples(file) {
    const data = fs.readFileSync(file);
    const last = data.lastIndexOf('OggS');
    return Number(data.readBigUInt64LE(last + 6));
}

test('sounds are Ogg Vorbis clips exactly as long as the manifest says', { skip }, () => {
    const sounds = entries('sound');
    assert.ok(sounds.length >= 11);
    for (const [key, e] of sounds) {
        const file = path.join(resDir, e.file);
        assert.equal(fs.readFileSync(file).toString('latin1', 0, 4), 'OggS', key);
        assert.equal(oggSamples(file), e.samples, key);
        assert.ok(Math.abs(e.length - e.samples / e.rate) < 0.001, key);
        assert.ok(e.length > 0.02 && e.length < 90, `${key}: ${e.length} s`);
    }
    const lobby = manifest.resources['sounds/music/lobby'];
    assert.ok(lobby.loop && lobby.length >= 30 && lobby.length <= 60, 'lobby loop length');
});

// Overall levels from sox's statistics of the decoded clip, in dB below full scale.
function levels(file) {
    const stats = spawnSync('sox', [file, '-n', 'stats'], { encoding: 'utf8' }).stderr;
    const field = (name) => Number(stats.match(new RegExp(`^${name}\\s+(-?[0-9.]+|-inf)`, 'm'))[1]);
    return { peak: field('Pk lev dB'), rms: field('RMS lev dB') };
}

test('no clip is silent, clipped or much louder than the rest', { skip }, () => {
    for (const [key, e] of entries('sound')) {
        const { peak, rms } = levels(path.join(resDir, e.file));
        assert.ok(peak < -0.1, `${key}: peak ${peak} dB clips`);
        assert.ok(rms > -36, `${key}: RMS ${rms} dB is next to silent`);
        assert.ok(rms < -11.5, `${key}: RMS ${rms} dB is louder than the other clips`);
    }
});

test('fonts and the fallback are in res/fonts', { skip }, () => {
    for (const key of ['fonts/LilitaOne', 'fonts/AlfaSlabOne', ...manifest.fallbackFonts]) {
        const e = manifest.resources[key];
        assert.equal(e?.type, 'font', key);
        assert.ok(fs.statSync(path.join(resDir, e.file)).size > 10000, key);
    }
});
