// BurningRewind's built-in art: the scene behind the package's pieces (the background, the reel
// halos, three only so a winning spin shows the burning frames, and the bulbs) and the frames of
// its fire effects, which the rewind plays.

import { doc } from '../kit/svg.mjs';
import { emoji } from '../kit/emoji.mjs';
import { glyphText, FONTS } from '../kit/text.mjs';
import { sceneBackground } from '../kit/frames.mjs';
import { raised } from '../kit/panel.mjs';
import { machinePieces } from './_machine_frame.mjs';
import { flameWall, fireFrame, burst, symbolPicture } from './_burning_rewind.mjs';
import { paytablePages } from './_machine_paytable.mjs';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const machine = JSON.parse(readFileSync(fileURLToPath(new URL('../../data/json/BurningRewind.json', import.meta.url)), 'utf8'));

// The rewind in pictures: a winning plain wild comes back hotter, level by level.
function featurePage() {
    let body = `<g transform="translate(0 330)">${flameWall(1040, 150, 0.4, { tongues: 26 })}</g>`;
    [0, 1, 2, 3, 4].forEach((id, k) => {
        body += symbolPicture(id, 70 + k * 190, 150, 150);
        if (k) body += glyphText('>', 50 + k * 190, 225, { size: 60, fill: 'gold' });
    });
    return body;
}

const fx = 'fire_cannon/BurningRewind/fx';
const FRAMES = 8;
const frames = (name, w, h, draw) => Array.from({ length: FRAMES }, (_, i) => ({
    path: `${fx}/${name}(${i + 1})`, width: w, height: h, scale: 1, svg: doc(w, h, draw(i / FRAMES, w, h)),
}));

const scenery = (w, h) => `<g transform="translate(0 ${h * 0.78})">${flameWall(w, h * 0.22, 0.3, { tongues: 30 })}</g>` +
    emoji('fire', w * 0.04, h * 0.2, 160) + emoji('fire', w * 0.86, h * 0.18, 170);

function tipsFrame() {
    const plaque = raised({ w: 300, h: 160, r: 28, tone: 'red' });
    const text = glyphText('<<', 150, 80, { size: 64, fill: 'gold', rim: 'gold' });
    return { path: 'fire_cannon/BurningRewind/tips_frame', width: plaque.width, height: plaque.height,
        svg: plaque.svg.replace('</svg>', `${text}</svg>`), pad: plaque.pad };
}

export default [
    ...paytablePages('游戏界面/paytable/BurningRewind', { title: 'BURNING REWIND', tone: 'orange', machine, picture: symbolPicture, feature: featurePage() }),
    { path: 'machines/burning_rewind/background', scale: 1, ...sceneBackground({
        top: '#1a0204', mid: '#6a0e06', bottom: '#120100', glow: '#ff5a10', seed: 19,
        rays: { count: 22, opacity: 0.1 }, scenery: scenery(1600, 720) }) },
    ...machinePieces('burning_rewind', {
        body: [[0, '#ff7a2a'], [0.5, '#a01a06'], [1, '#3a0602']],
        column: [[0, '#3a1a12'], [0.22, '#5a2a1a'], [0.5, '#6a3422'], [0.78, '#5a2a1a'], [1, '#3a1a12']],
        haloColour: '#ff7a1a', bigHaloColour: '#ff3a0a',
    }).filter((entry) => !entry.path.includes('/frame/') && !entry.path.endsWith('halo_0/3')),
    tipsFrame(),
    { path: 'machines/burning_rewind/logo', width: 620, height: 120, svg: doc(620, 120, glyphText('BURNING REWIND', 310, 62, { font: FONTS.slab, size: 52, fill: 'orange', rim: 'gold' })) },
    ...frames('flame', 1000, 220, (t, w, h) => flameWall(w, h, t, { tongues: 24 })),
    ...frames('frame_flame', 300, 410, (t, w, h) => fireFrame(w, h, t)),
    ...frames('glow', 1000, 420, (t, w, h) => `<g opacity="${(1 - t).toFixed(2)}"><ellipse cx="${w / 2}" cy="${h / 2}" rx="${w * 0.5}" ry="${h * 0.5}" fill="#ffb020" opacity="0.45"/></g>`),
    ...frames('jet', 1000, 300, (t, w, h) => `<g transform="translate(0 ${(h * (1 - t)).toFixed(1)})">${flameWall(w, h, t, { tongues: 16, seed: 3 })}</g>`),
    ...frames('blowup', 300, 300, (t, w) => burst(w, t, '#ff6a10')),
];
