// Machine covers for the lobby and the widget gallery: a rayed background in a tone inside a gold
// rim, drawn without a picture so any machine's picture and title can sit on it, and the pictures
// themselves, sized to fill the upper part of a cover.

import { coverTile } from '../kit/frames.mjs';
import { emoji } from '../kit/emoji.mjs';
import { seven, gem, chip, card } from '../kit/gems.mjs';
import { sparkle } from '../kit/icons.mjs';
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

// Every machine's and table's own cover, picture and all, by the machine's scene name in lower case
// without spaces: its tone, its main picture and two smaller ones at its feet, so that a thumbnail
// tells it from the other twenty-two. Titles are the game's to write, in the player's language.
const e = (name) => ({ emoji: name });
const MACHINE_COVERS = {
    oceanworld: { tone: 'blue', main: e('dolphin'), feet: [e('tropical-fish'), e('bubbles')] },
    magicparadise: { tone: 'purple', main: e('crystal-ball'), feet: [e('magic-wand'), e('sparkles')] },
    pirate: { tone: 'orange', main: e('parrot'), feet: [e('crossed-swords'), e('ship')] },
    gemsworld: { tone: 'pink', main: e('gem-stone'), feet: [{ gem: 'red' }, { gem: 'green' }] },
    dragonlegend: { tone: 'red', main: e('dragon'), feet: [e('fire'), e('dragon-face')] },
    luxuriouslife: { tone: 'purple', main: e('crown'), feet: [e('clinking-glasses'), e('money-bag')] },
    partyoffruits: { tone: 'green', main: e('watermelon'), feet: [e('cherries'), e('grapes')] },
    leprechaun: { tone: 'green', main: e('four-leaf-clover'), feet: [e('top-hat'), e('rainbow')] },
    luckyandwinnie: { tone: 'orange', main: e('bear'), feet: [e('honey-pot'), e('panda')] },
    wildcannonfire: { tone: 'red', main: e('bomb'), feet: [e('high-voltage'), e('fire')] },
    topcash: { tone: 'green', main: e('money-bag'), feet: [e('dollar-banknote'), e('money-with-wings')] },
    slidingdiamond: { tone: 'teal', main: { gem: 'blue' }, feet: [{ gem: 'purple' }, { gem: 'teal' }] },
    merrychirsmas: { tone: 'red', main: e('santa-claus'), feet: [e('christmas-tree'), e('wrapped-gift')] },
    hotseven: { tone: 'orange', main: { seven: 'red' }, feet: [e('fire'), e('fire')] },
    tripledoubleheart: { tone: 'pink', main: e('sparkling-heart'), feet: [e('two-hearts'), e('red-heart')] },
    supercomborespin: { tone: 'purple', main: e('slot-machine'), feet: [e('bell'), e('cherries')] },
    americaflag: { tone: 'blue', main: e('eagle'), feet: [e('statue-of-liberty'), e('glowing-star')] },
    tripledoublepaysliding: { tone: 'teal', main: e('dollar-banknote'), feet: [e('coin'), e('money-bag')] },
    burningrewind: { tone: 'red', main: e('comet'), feet: [e('hourglass-done'), e('fire')] },
    luckywild: { tone: 'teal', main: e('tiger-face'), feet: [e('cyclone'), e('high-voltage')] },
    sliding777respin: { tone: 'blue', main: { seven: 'blue' }, feet: [{ seven: 'red' }, { seven: 'gold' }] },
    roulette: { tone: 'teal', main: e('game-die'), feet: [{ chip: 'red' }, { chip: 'blue' }] },
    baccarat: { tone: 'pink', main: { card: ['A', 'spade'] }, feet: [{ card: ['K', 'heart'] }, { chip: 'green' }] },
};

// One picture of a cover in the square (x, y, size).
function drawPicture(what, x, y, size) {
    if (what.emoji) return emoji(what.emoji, x, y, size);
    if (what.seven) return seven(x, y, size, { tone: what.seven });
    if (what.gem) return gem(x, y, size, { tone: what.gem });
    if (what.chip) return chip(x, y, size, { tone: what.chip });
    const [rank, suit] = what.card;
    return card(x + size * 0.12, y, size * 0.76, { rank, suit });
}

// The cover's own size plus its shadow pad, as coverTile lays it out.
function machineCover({ tone, main, feet }) {
    const pad = 8, rim = 6;
    const iw = COVER.w - rim * 2, ih = COVER.h - rim * 2;
    const ix = pad + rim, iy = pad + rim;
    const big = iw * 0.62, small = iw * 0.3;
    const cx = ix + iw / 2, cy = iy + ih * 0.4;
    const extra =
        drawPicture(feet[0], ix + 6, iy + ih * 0.46, small) +
        drawPicture(feet[1], ix + iw - small - 6, iy + ih * 0.46, small) +
        drawPicture(main, cx - big / 2, cy - big / 2, big) +
        sparkle(ix + iw * 0.74, iy + ih * 0.08, 26) + sparkle(ix + iw * 0.1, iy + ih * 0.16, 18);
    return coverTile({ ...COVER, tone, pictureY: 0.4, extra });
}

export default [
    ...Object.entries(MACHINE_COVERS).map(([name, look]) => ({ path: `ui/cover/machine/${name}`, ...machineCover(look) })),
    ...COVER_TONES.map((tone) => ({ path: `ui/cover/${tone}`, ...coverTile({ ...COVER, tone, pictureY: 0.43 }) })),
    ...PICTURES.map((name) => ({
        path: `ui/picture/${name}`, width: PICTURE, height: PICTURE,
        svg: doc(PICTURE, PICTURE, emoji(name, 0, 0, PICTURE)),
    })),
];
