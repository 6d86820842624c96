// Nine-sliced art must stretch cleanly: inside the borders every column is the same, so widening
// the middle repeats it without smears, and the corners never reach across the middle.

import test from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { Resvg } from '@resvg/resvg-js';
import { artDir, findModules, loadEntries } from '../common.mjs';

async function slicedEntries() {
    const all = [];
    for (const rel of findModules()) all.push(...(await loadEntries(path.join(artDir, rel))));
    return all.filter((e) => e.slice);
}

test('the middle columns of every sliced image are identical', async () => {
    const sliced = await slicedEntries();
    assert.ok(sliced.length > 40);
    for (const e of sliced) {
        const scale = e.scale ?? 2;
        const img = new Resvg(e.svg, { fitTo: { mode: 'width', value: Math.round(e.width * scale) } }).render();
        const { width, height } = img;
        const px = img.pixels;
        const [l, , r] = e.slice.map((v) => Math.round(v * scale));
        let worst = 0;
        for (let x = l + 1; x < width - r - 1; x += 1) {
            for (let y = 0; y < height; y += 1) {
                for (let c = 0; c < 4; c += 1) {
                    worst = Math.max(worst, Math.abs(px[(y * width + x) * 4 + c] - px[(y * width + l) * 4 + c]));
                }
            }
        }
        assert.ok(worst <= 3, `${e.path}: middle columns differ by up to ${worst}`);
    }
});
