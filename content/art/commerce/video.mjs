// The rewarded-video offers' pictures: the clapperboard of the video button (its two halves move
// apart when it claps), the screen with a play mark of the double-win and launch-chest views, and
// the little spinning wheel the wheel's purchase captions show.

import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { emoji } from '../kit/emoji.mjs';
import { doc, defs, uid, vGradient, radialGradient, circle, path, shadowFilter } from '../kit/svg.mjs';

function screen() {
    const w = 220, h = 170;
    const glass = uid('glass');
    const play = uid('play');
    const sh = uid('sh');
    return doc(w, h, defs(radialGradient(glass, [[0, '#6a3cff'], [1, '#1a0648']]) + vGradient(play, GOLD_STOPS) +
        shadowFilter(sh, { dy: 3, blur: 3 })) +
        emoji('television', 0, -25, w) +
        `<g filter="url(#${sh})">` +
        path(`M${w * 0.44} ${h * 0.36}L${w * 0.6} ${h * 0.5}L${w * 0.44} ${h * 0.64}Z`,
            { fill: `url(#${play})`, stroke: GOLD_EDGE, 'stroke-width': 2, 'stroke-linejoin': 'round' }) + '</g>');
}

function spinIcon() {
    const s = 48, c = s / 2, r = s / 2 - 3;
    const rim = uid('rim');
    const colours = ['#ff5a4e', '#ffb23d', '#7b5cff', '#2ed2ff', '#ff4fb8', '#ffd84a'];
    let body = defs(vGradient(rim, GOLD_STOPS)) + circle(c, c, c - 0.5, { fill: `url(#${rim})`, stroke: GOLD_EDGE });
    for (let i = 0; i < 6; ++i) {
        const a0 = (i * 60 - 30) * Math.PI / 180, a1 = (i * 60 + 30) * Math.PI / 180;
        body += path(`M${c} ${c}L${(c + r * Math.sin(a0)).toFixed(2)} ${(c - r * Math.cos(a0)).toFixed(2)}` +
            `A${r} ${r} 0 0 1 ${(c + r * Math.sin(a1)).toFixed(2)} ${(c - r * Math.cos(a1)).toFixed(2)}Z`, { fill: colours[i] });
    }
    body += circle(c, c, 6, { fill: `url(#${rim})`, stroke: GOLD_EDGE });
    return doc(s, s, body);
}

export default [
    { path: 'commerce/video/screen', width: 220, height: 170, svg: screen() },
    { path: 'commerce/video/clapper', width: 120, height: 120, svg: doc(120, 120, emoji('clapper-board', 0, 0, 120)) },
    { path: 'commerce/wheel/icon', width: 48, height: 48, svg: spinIcon() },
];
