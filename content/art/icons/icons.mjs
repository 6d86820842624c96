// Icons for the bars, buttons and badges. Glyph icons are white with a dark edge so they sit on any
// tone; pictures come from the emoji set where it already has the right one.

import { coin, coinStack, star, gear, plusGlyph, minusGlyph, infoGlyph, crossGlyph, checkGlyph, downloadGlyph, roundBadge } from '../kit/icons.mjs';
import { emoji } from '../kit/emoji.mjs';
import { doc } from '../kit/svg.mjs';

const S = 64;
const icon = (path, draw, size = S) => ({ path, width: size, height: size, svg: doc(size, size, draw(0, 0, size)) });

export default [
    icon('icons/coin', coin),
    icon('icons/coin_stack', coinStack, 96),
    icon('icons/star', star),
    icon('icons/gear', gear),
    icon('icons/plus', plusGlyph),
    icon('icons/minus', minusGlyph),
    icon('icons/info', infoGlyph),
    icon('icons/close', crossGlyph),
    icon('icons/check', checkGlyph),
    icon('icons/download', (x, y, s) => roundBadge(x, y, s, 'green', downloadGlyph)),
    icon('icons/home', (x, y, s) => emoji('house', x + s * 0.04, y + s * 0.04, s * 0.92)),
    icon('icons/gift', (x, y, s) => emoji('wrapped-gift', x, y, s), 96),
    icon('icons/lock', (x, y, s) => emoji('locked', x, y, s)),
    icon('icons/trophy', (x, y, s) => emoji('trophy', x, y, s)),
    icon('icons/tasks', (x, y, s) => emoji('clipboard', x, y, s)),
    icon('icons/mail', (x, y, s) => emoji('envelope', x, y, s)),
    icon('icons/wheel', (x, y, s) => emoji('ferris-wheel', x, y, s)),
];
