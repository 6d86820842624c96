// Machine covers for the lobby and the widget gallery: a rayed background in a tone inside a gold
// rim, drawn without a picture so any machine's picture and title can sit on it, and the pictures
// themselves, sized to fill the upper part of a cover.

import { coverTile } from '../kit/frames.mjs';
import { emoji } from '../kit/emoji.mjs';
import { doc } from '../kit/svg.mjs';

// The covers' own size in units; the pad is the shadow round the rim.
export const COVER = { w: 222, h: 232 };
const COVER_TONES = ['blue', 'red', 'orange', 'pink', 'green', 'teal', 'purple'];

// Pictures from the emoji set, one per machine the gallery shows; more themes add their own.
const PICTURES = [
    'dolphin', 'fire', 'parrot', 'gem-stone', 'money-bag', 'game-die', 'crystal-ball', 'santa-claus', 'dragon',
    'four-leaf-clover', 'wrapped-gift', 'locked', 'gear',
];
const PICTURE = 150;

export default [
    ...COVER_TONES.map((tone) => ({ path: `ui/cover/${tone}`, ...coverTile({ ...COVER, tone, pictureY: 0.43 }) })),
    ...PICTURES.map((name) => ({
        path: `ui/picture/${name}`, width: PICTURE, height: PICTURE,
        svg: doc(PICTURE, PICTURE, emoji(name, 0, 0, PICTURE)),
    })),
];
