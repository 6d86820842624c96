// The paytable pages drawn for the machines tell what the machines' own files say.

import fs from 'node:fs';
import test from 'node:test';
import assert from 'node:assert/strict';
// The machines whose own art modules draw their pays pages from their files.
const OWN_PAYS = [
    ['hot_seven', 'HotSeven'], ['wild_cannon_fire', 'wildCannonFire'], ['burning_rewind', 'BurningRewind'],
    ['top_cash', 'TopCash'], ['merry_christmas', 'MerryChirsmas'], ['sliding_diamond', 'SlidingDiamond'], ['triple_double_heart', 'TripleDoubleHeart'],
    ['super_combo_respin', 'SuperComboRespin'], ['america_flag', 'AmericaFlag'], ['triple_double_pay_sliding', 'TripleDoublePaySliding'],
    ['lucky_wild', 'LuckyWild'], ['sliding_777_respin', 'Sliding777Respin'],
];

test('a machine whose pages come from its file shows every pay of its file on its pays page', async () => {
    for (const [module, sceneName] of OWN_PAYS) {
        const entries = (await import(`../../art/machines/${module}.mjs`)).default;
        const pays = entries.find((e) => e.path === `游戏界面/paytable/${sceneName}/01`);
        assert.ok(pays, sceneName);
        for (const pay of machineFile(sceneName).paybacks) assert.match(pays.svg, new RegExp(`>x${pay}<`), `${sceneName} x${pay}`);
        // Page 2 is drawn once: by the machine, or as the lines page.
        const second = entries.filter((e) => e.path === `游戏界面/paytable/${sceneName}/02`).length +
            (await import('../../art/frame/paytable.mjs')).default().filter((e) => e.path === `游戏界面/paytable/${sceneName}/02`).length;
        assert.equal(second, 1, `${sceneName} page 2`);
    }
});

// The five-reel machines, whose art modules draw their pays pages from their files by run length.
const CLASSIC = [
    ['ocean_world', 'ocean world'], ['magic_paradise', 'magic paradise'], ['pirate', 'pirate'], ['gems_world', 'gems world'],
    ['dragon_legend', 'dragon legend'], ['luxurious_life', 'luxurious life'], ['party_of_fruits', 'PartyofFruits'],
    ['leprechaun', 'leprechaun'], ['lucky_and_winnie', 'luckyandwinnie'],
];

test('a five-reel machine shows each symbol of its file with every pay of its row, and its own symbols', async () => {
    for (const [module, sceneName] of CLASSIC) {
        const entries = (await import(`../../art/machines/${module}.mjs`)).default;
        const pays = entries.find((e) => e.path === `游戏界面/paytable/${sceneName}/01`);
        assert.ok(pays, sceneName);
        const machine = machineFile(sceneName);
        const { counts, rows } = classicPayRows(machine);
        // Every symbol but the multiplying wilds, which pay the wild's row.
        assert.deepEqual(rows.map((r) => r.symbol.id), machine.symbols.filter((s) => (s.wildMultiplier ?? 1) === 1).map((s) => s.id), sceneName);
        for (const { symbol } of rows)
            for (const [n, pay] of symbol.paytable.entries())
                if (pay > 0) {
                    assert.ok(counts.includes(n), `${sceneName} ${symbol.id} pays ${n}`);
                    assert.match(pays.svg, new RegExp(`>${pay}<`), `${sceneName} ${symbol.id} ${n}: ${pay}`);
                }
        // The pictures are the reels' own: the page holds each symbol's drawing.
        const icons = entries.filter((e) => /^icons\/[^/]+\/icon\d$/.test(e.path));
        assert.equal(icons.length, 10, sceneName);
        assert.equal((await import('../../art/frame/paytable.mjs')).default().filter((e) => e.path === pays.path).length, 0, sceneName);
        for (const r of rows) assert.ok(r.x >= 0 && r.x + r.w <= W && r.y >= 90 && r.y + r.h <= H, sceneName);
        rows.forEach((a, i) => rows.slice(i + 1).forEach((b) =>
            assert.ok(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y, sceneName)));
    }
});

test('the pay rows of every three-reel machine stay on the page and apart', () => {
    for (const row of ROWS.filter((r) => machineFile(r.sceneName).payways)) {
        const machine = machineFile(row.sceneName);
        const rows = payRows(machine);
        assert.equal(rows.length, machine.payways.length, row.sceneName);
        for (const r of rows) assert.ok(r.x >= 0 && r.x + r.w <= W && r.y >= 90 && r.y + r.h <= H, row.sceneName);
        rows.forEach((a, i) => rows.slice(i + 1).forEach((b) =>
            assert.ok(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y, row.sceneName)));
    }
});

test('every picture a feature text names is drawn once, from the machine itself where its pages are', async () => {
    const texts = JSON.parse(fs.readFileSync(new URL('../../data/json/paytable_gamerule_feature.json', import.meta.url), 'utf8'));
    const drawn = [];
    for (const module of ['frame/paytable', ...[...OWN_PAYS, ...CLASSIC].map(([m]) => `machines/${m}`)]) {
        const exported = (await import(`../../art/${module}.mjs`)).default;
        const entries = typeof exported === 'function' ? await exported() : exported;
        for (const e of entries) if (e.path.startsWith('frame/paytable/feature/')) drawn.push([e.path, module]);
    }
    for (const row of ROWS) {
        for (const [, name] of texts.gamefeature[row.type - 1].matchAll(/<sprite name=(\w+)>/g)) {
            const by = drawn.filter(([p]) => p === `frame/paytable/feature/${row.type}/${name}`);
            assert.equal(by.length, 1, `${row.sceneName} ${name}`);
        }
    }
    // HotSeven's scatter is its flame, not a plate.
    assert.deepEqual(drawn.filter(([p]) => p === 'frame/paytable/feature/14/scatter').map(([, m]) => m), ['machines/hot_seven']);
});

test('a machine is called by its lobby name on its paytable and features page', () => {
    const data = (name) => JSON.parse(fs.readFileSync(new URL(`../../data/json/${name}`, import.meta.url), 'utf8'));
    const lobby = new Map(data('slotIntroduce.json').slots.map((entry) => [entry.index, entry.slotID.toUpperCase()]));
    const features = data('paytable_gamerule_feature.json').gamefeatureTitle;
    for (const row of ROWS) {
        assert.equal(LOOKS[row.sceneName][0], lobby.get(row.type), row.sceneName);
        assert.equal(features[row.type - 1], lobby.get(row.type), row.sceneName);
    }
});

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

import { ROWS, LOOKS, machineFile, page, lineCards, W, H } from '../../art/frame/paytable.mjs';
import { classicPayRows } from '../../art/machines/_classic.mjs';
import { payRows } from '../../art/machines/_machine_paytable.mjs';
