// A mock lobby at 1280 x 720 units assembled from baked pieces, laid out the way the game will:
// nine-sliced panels and buttons, icons, wells with numbers, cover tiles and outlined text.

import { doc, rect, path, roundRectPath, num } from '../art/kit/svg.mjs';
import { glyphText } from '../art/kit/text.mjs';
import { coverTile } from '../art/kit/frames.mjs';

const W = 1280;
const H = 720;

// Draws a baked image into the rectangle (x, y, w, h), nine-sliced if it has borders. The shadow pad
// lies outside the rectangle, as the game places it.
function image(img, x, y, w, h) {
    const s = img.scale;
    const [pl, pb, pr, pt] = img.pad ?? [0, 0, 0, 0];
    const X = x - pl / s;
    const Y = y - pt / s;
    const Wd = w + (pl + pr) / s;
    const Hd = h + (pt + pb) / s;
    if (!img.slice) return piece(img, 0, 0, img.width, img.height, X, Y, Wd, Hd);
    const [l, b, r, t] = img.slice;
    const cols = [[0, l, X, l / s], [l, img.width - r - l, X + l / s, Wd - (l + r) / s], [img.width - r, r, X + Wd - r / s, r / s]];
    const rows = [[0, t, Y, t / s], [t, img.height - t - b, Y + t / s, Hd - (t + b) / s], [img.height - b, b, Y + Hd - b / s, b / s]];
    let out = '';
    for (const [sy, sh, dy, dh] of rows) {
        for (const [sx, sw, dx, dw] of cols) out += piece(img, sx, sy, sw, sh, dx, dy, dw, dh);
    }
    return out;
}

function piece(img, sx, sy, sw, sh, dx, dy, dw, dh) {
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return '';
    // Overlap by a hair so neighbouring pieces leave no seam.
    const e = 0.25;
    return `<svg x="${num(dx - e)}" y="${num(dy - e)}" width="${num(dw + 2 * e)}" height="${num(dh + 2 * e)}"` +
        ` viewBox="${num(sx)} ${num(sy)} ${num(sw)} ${num(sh)}" preserveAspectRatio="none">` +
        `<image width="${img.width}" height="${img.height}" href="${img.href}"/></svg>`;
}

const TILES = [
    ['OCEAN WORLD', 'dolphin', 'blue', '3,000,000'],
    ['HOT SEVEN', 'fire', 'red'],
    ['PIRATE', 'parrot', 'orange'],
    ['GEMS WORLD', 'gem-stone', 'pink', '6,703,701'],
    ['TOP CASH', 'money-bag', 'green'],
    ['ROULETTE', 'game-die', 'teal'],
    ['MAGIC PARADISE', 'crystal-ball', 'purple'],
    ['MERRY XMAS', 'santa-claus', 'red'],
    ['DRAGON LEGEND', 'dragon', 'orange', '12,876,536', 18],
    ['LEPRECHAUN', 'four-leaf-clover', 'green', '14,111,103', 25],
];

function tools(images) {
    const img = (key) => {
        const found = images.get(key);
        if (!found) throw new Error(`mock needs ${key}, which is not baked`);
        return found;
    };
    return {
        put: (key, x, y, w, h) => image(img(key), x, y, w, h),
        text: (t, x, y, size, opts = {}) => glyphText(t, x, y, { size, fill: 'white', ...opts }),
    };
}

export function mockLobby(images) {
    const { put, text } = tools(images);

    let body = put('backgrounds/lobby', -160, 0, 1600, 720);

    // Machine tiles, five to a row.
    const tileW = 222;
    const tileH = 232;
    const gap = 20;
    const x0 = (W - (tileW * 5 + gap * 4)) / 2;
    TILES.forEach(([name, picture, tone, jackpot, level], i) => {
        const x = x0 + (i % 5) * (tileW + gap);
        const y = 88 + Math.floor(i / 5) * (tileH + 30);
        const tile = coverTile({ w: tileW, h: tileH, tone, picture, pictureY: 0.43 });
        body += `<g transform="translate(${num(x - 8)} ${num(y - 8)})">${tile.svg}</g>`;
        if (level) {
            body += path(roundRectPath(x + 5, y + 5, tileW - 10, tileH - 10, 15), { fill: '#12041f', opacity: 0.55 });
            body += put('icons/lock', x + tileW / 2 - 38, y + 56, 76, 76);
            body += text(`LEVEL ${level}`, x + tileW / 2, y + 156, 27);
        }
        body += glyphText(name, x + tileW / 2, y + tileH - 28, {
            size: name.length > 11 ? 23 : 31, fill: level ? ['#8a7a52', '#5e4a22'] : 'gold', outline: '#2a0f00',
        });
        if (jackpot) {
            body += put('ui/well/pill', x + 32, y - 14, tileW - 64, 30);
            body += text(jackpot, x + tileW / 2, y + 1, 19);
        }
    });

    // Top bar: balance, shop buttons, level, settings.
    body += put('ui/bar/top', 0, 0, W, 64);
    body += put('ui/well/pill', 118, 13, 250, 38);
    body += put('icons/coin', 92, 4, 56, 56);
    body += text('1,248,500', 255, 32, 26);
    body += put('ui/button/rounded/green', 466, 7, 166, 50);
    body += text('BUY', 549, 31, 32);
    body += put('ui/button/rounded/red', 646, 7, 166, 50);
    body += text('SALE', 729, 31, 32);
    body += put('ui/progress/track', 898, 17, 236, 30);
    body += put('ui/progress/fill_blue', 902, 21, 146, 22);
    body += text('62%', 1010, 32, 20);
    body += put('icons/star', 862, 2, 60, 60);
    body += text('14', 892, 35, 20);
    body += put('ui/button/square/blue', 1196, 6, 52, 52);
    body += put('icons/gear', 1204, 14, 36, 36);

    // Bottom bar: shortcuts and the big collect button.
    body += put('ui/bar/bottom', 0, 620, W, 100);
    const shortcut = (icon, label, cx) => put(icon, cx - 28, 628, 56, 56) + text(label, cx, 698, 17);
    body += shortcut('icons/tasks', 'TASKS', 110) + shortcut('icons/mail', 'MAIL', 240);
    body += shortcut('icons/wheel', 'DAILY BONUS', 1020) + shortcut('icons/trophy', 'RANKS', 1160);
    body += put('ui/button/pill/green', 470, 636, 360, 70);
    body += text('COLLECT', 672, 671, 42);
    body += put('icons/gift', 424, 606, 104, 104);
    body += put('fx/sparkle', 505, 604, 34, 34);
    body += put('fx/sparkle', 800, 628, 22, 22);

    return doc(W, H, rect(0, 0, W, H, { fill: '#000' }) + body);
}

// The lobby under a reward popup: backdrop, frame, ribbon title, close button, a number well and
// a pair of buttons in two states.
export function mockPopup(images) {
    const { put, text } = tools(images);
    const lobby = mockLobby(images).replace(/^<svg[^>]*>/, '').replace(/<\/svg>$/, '');
    // The backdrop is ui/white tinted dark by the code; a plain rectangle stands in for the tint.
    let body = lobby + rect(0, 0, W, H, { fill: '#0a0214', opacity: 0.62 });
    const x = 340;
    const y = 150;
    const w = 600;
    const h = 440;
    body += put('fx/rays', W / 2 - 380, y + 40 - 250, 760, 760).replace(/<svg /g, '<svg opacity="0.35" ');
    body += put('ui/popup/frame', x, y, w, h);
    body += put('ui/popup/ribbon', x + 90, y - 34, w - 180, 64);
    body += text('DAILY BONUS', W / 2, y - 8, 34, { fill: 'gold' });
    body += put('ui/popup/close', x + w - 40, y - 18, 56, 56);
    body += put('fx/glow_gold', W / 2 - 130, y + 40, 260, 200);
    body += put('icons/coin_stack', W / 2 - 85, y + 50, 170, 170);
    body += put('fx/sparkle', W / 2 + 60, y + 60, 40, 40) + put('fx/sparkle', W / 2 - 100, y + 150, 28, 28);
    body += put('ui/well/rounded', x + 120, y + 240, w - 240, 64);
    body += put('icons/coin', x + 132, y + 247, 50, 50);
    body += text('250,000,000,000', W / 2 + 28, y + 272, 34, { fill: 'gold' });
    body += put('ui/button/rounded/green', x + 80, y + 340, 200, 64);
    body += text('COLLECT', x + 180, y + 370, 32);
    body += put('ui/button/rounded/purple_disabled', x + w - 280, y + 340, 200, 64);
    body += text('x2 VIDEO', x + w - 180, y + 370, 30, { fill: ['#e4e0ea', '#b8b2c4'] });
    return doc(W, H, body);
}
