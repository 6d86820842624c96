// What the classic machines draw around their reels: the won-payline pieces, the side pictures and
// payline indicator columns of magic paradise.

import { doc, defs, radialGradient, vGradient, linearGradient, rect, ellipse, path, uid } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { gem } from '../kit/gems.mjs';
import { glyphText } from '../kit/text.mjs';
import { sparkle, glowBlob } from '../kit/icons.mjs';

// A golden ring stretched between two cell centres; the oval display turns and scales it.
function ovalSegment() {
    const w = 300;
    const h = 70;
    const g = uid('oval');
    const body = defs(linearGradient(g, [[0, '#fff3a8'], [0.5, '#ffb627'], [1, '#fff3a8']], { x1: 0, y1: 0, x2: 1, y2: 0 })) +
        ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 8, { fill: 'none', stroke: '#5a2a00', 'stroke-width': 12, opacity: 0.6 }) +
        ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 8, { fill: 'none', stroke: `url(#${g})`, 'stroke-width': 7 });
    return { width: w, height: h, svg: doc(w, h, body) };
}

// The texture across a particle line: bright in the middle, soft at both edges.
function softLine() {
    const w = 8;
    const h = 64;
    const g = uid('soft');
    const body = defs(vGradient(g, [[0, '#ffffff', 0], [0.3, '#ffffff', 0.55], [0.5, '#ffffff', 1], [0.7, '#ffffff', 0.55], [1, '#ffffff', 0]])) +
        rect(0, 0, w, h, { fill: `url(#${g})` });
    return { width: w, height: h, svg: doc(w, h, body) };
}

// A tall side picture beside the reels: the machine's creatures on a soft glow, drawn toward the
// screen's edge, where they show beside the reel frame.
function sidePicture(left) {
    const w = 220;
    const h = 520;
    const glow = uid('side');
    const x = left ? 0 : w - 150;
    const pictures = left
        ? emoji('unicorn', x - 10, 290, 160) + emoji('magic-wand', x + 4, 120, 110)
        : emoji('owl', x + 10, 290, 150) + emoji('crystal-ball', x + 30, 120, 110);
    const body = defs(radialGradient(glow, [[0, '#c77dff', 0.5], [1, '#c77dff', 0]], { cx: left ? 0.2 : 0.8, cy: 0.55, r: 0.6 })) +
        rect(0, 0, w, h, { fill: `url(#${glow})` }) +
        pictures +
        sparkle(left ? 20 : w - 60, 50, 40) + sparkle(left ? 70 : w - 100, 240, 30) + sparkle(left ? 10 : w - 50, h - 70, 36);
    return { width: w, height: h, svg: doc(w, h, body) };
}

// A column of ten payline tabs: gems with their line numbers, first to tenth or eleventh to twentieth.
function indicatorColumn(first) {
    const w = 60;
    const h = 500;
    const tones = ['red', 'orange', 'gold', 'green', 'blue', 'purple', 'pink', 'red', 'green', 'blue'];
    let body = '';
    for (let i = 0; i < 10; i++) {
        const y = 6 + i * 49;
        body += gem(6, y, 48, { cut: 'brilliant', tone: tones[i] }) +
            glyphText(String(first + i), w / 2, y + 26, { size: 24, fill: 'white', rim: null });
    }
    return { width: w, height: h, svg: doc(w, h, body) };
}

const indicator = '游戏界面/paylineIndicator/machines/magic_paradise/indicator';

export default [
    { path: 'paylines/oval_segment', ...ovalSegment() },
    { path: 'paylines/line_soft', ...softLine() },
    { path: 'paylines/indicator_right', ...chevron(true) },
    { path: 'paylines/indicator_left', ...chevron(false) },
    { path: '游戏界面/scene2l', ...sidePicture(true) },
    { path: '游戏界面/scene2r', ...sidePicture(false) },
    { path: `${indicator}/0`, ...indicatorColumn(1) },
    { path: `${indicator}/1`, ...indicatorColumn(11) },
];

// The marks of the middle row at both sides of the reels: golden chevrons pointing inward.
function chevron(right) {
    const w = 26;
    const h = 44;
    const g = uid('chev');
    const d = right ? `M${w - 3} 4L4 ${h / 2}L${w - 3} ${h - 4}Z` : `M3 4L${w - 4} ${h / 2}L3 ${h - 4}Z`;
    const body = defs(vGradient(g, [[0, '#fff3a8'], [1, '#e08a00']])) +
        path(d, { fill: `url(#${g})`, stroke: '#5a2a00', 'stroke-width': 2.5, 'stroke-linejoin': 'round' });
    return { width: w, height: h, svg: doc(w, h, body) };
}
