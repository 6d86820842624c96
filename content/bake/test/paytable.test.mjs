// The paytable pages drawn for the machines tell what the machines' own files say.

import fs from 'node:fs';
import test from 'node:test';
import assert from 'node:assert/strict';
import { ROWS, LOOKS, machineFile, page, specialPlates, lineCards, W, H } from '../../art/frame/paytable.mjs';
import { payRows } from '../../art/machines/_machine_paytable.mjs';

// The polylines of a lines page, each as its points.
function drawnLines(svg) {
    return [...svg.matchAll(/<polyline points="([^"]*)"/g)].map(([, pts]) =>
        pts.split(' ').map((p) => p.split(',').map(Number)));
}

test('the lines page of every machine draws each of its lines and no other', () => {
    for (const row of ROWS) {
        const lines = machineFile(row.sceneName).paylines;
        const drawn = drawnLines(page(row, 2));
        assert.equal(drawn.length, lines.length, row.sceneName);
        drawn.forEach((points, i) => {
            // Points sit one cell apart across the reels and a whole cell per row down.
            const cell = points[1][0] - points[0][0];
            const rows = points.map(([, y]) => Math.round((y - points[0][1]) / cell) + lines[i][0]);
            assert.deepEqual(rows, lines[i], `${row.sceneName} line ${i + 1}`);
        });
    }
});

test('the line cards stay on the page and apart', () => {
    for (const count of [1, 5, 20]) {
        const cards = lineCards(count);
        for (const c of cards) assert.ok(c.x >= 0 && c.x + c.cw <= W && c.y >= 90 && c.y + c.ch <= H, `${count}`);
        cards.forEach((a, i) => cards.slice(i + 1).forEach((b) =>
            assert.ok(a.x + a.cw <= b.x || b.x + b.cw <= a.x || a.y + a.ch <= b.y || b.y + b.ch <= a.y, `${count}`)));
    }
});

test('the symbols page shows the plates of the special symbols a machine has', () => {
    for (const [sceneName, plates] of [
        ['HotSeven', ['SCATTER']],
        ['TopCash', ['WILD', 'BONUS']],
        ['SlidingDiamond', ['WILD']],
        ['ocean world', ['WILD', 'SCATTER']],
    ]) assert.deepEqual(specialPlates(machineFile(sceneName)).map(([word]) => word), plates, sceneName);
});

import { ROWS, LOOKS, machineFile, page, specialPlates, lineCards, W, H } from '../../art/frame/paytable.mjs';
import { payRows } from '../../art/machines/_machine_paytable.mjs';
