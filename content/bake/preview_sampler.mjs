// A page of kit pieces that later themes will use: sevens, bars, gems, chips, cards, lettering,
// and covers in every tone, so their look can be judged before any theme exists.

import { doc, rect } from '../art/kit/svg.mjs';
import { NIGHT, TONES } from '../art/kit/color.mjs';
import { seven, bar, gem, chip, card, GEM_CUTS, SUIT_NAMES } from '../art/kit/gems.mjs';
import { glyphText, FONTS } from '../art/kit/text.mjs';
import { coverTile } from '../art/kit/frames.mjs';
import { coin, coinStack, star } from '../art/kit/icons.mjs';

export function kitSampler() {
    const W = 1280;
    const H = 720;
    let body = rect(0, 0, W, H, { fill: NIGHT.mid });
    ['red', 'blue', 'green', 'purple', 'orange', 'gold'].forEach((tone, i) => { body += seven(20 + i * 100, 20, 100, { tone }); });
    [1, 2, 3].forEach((count, i) => { body += bar(640 + i * 110, 20, 100, { tone: ['blue', 'pink', 'red'][i], count }); });
    body += coin(980, 20, 90) + coinStack(1070, 10, 110) + star(1180, 25, 80);
    let x = 20;
    for (const cut of GEM_CUTS) {
        for (const tone of ['blue', 'red', 'green', 'purple']) {
            body += gem(x, 140, 90, { cut, tone });
            x += 100;
        }
    }
    ['red', 'blue', 'green', 'purple', 'gold', 'grey'].forEach((tone, i) => { body += chip(20 + i * 95, 250, 85, { tone, label: String([1, 5, 25, 100, 500, '1K'][i]) }); });
    SUIT_NAMES.forEach((suit, i) => { body += card(600 + i * 95, 245, 95, { rank: ['A', 'K', 'Q', 'J'][i], suit }); });
    body += glyphText('HOT SEVEN', 300, 400, { font: FONTS.slab, size: 64, fill: 'orange', rim: 'gold' });
    body += glyphText('WILD', 700, 400, { font: FONTS.slab, size: 60, fill: 'pink', rim: 'gold' });
    body += glyphText('SCATTER', 1000, 400, { font: FONTS.slab, size: 48, fill: 'purple', rim: 'gold' });
    body += glyphText('BIG WIN', 300, 480, { size: 72, fill: 'gold' });
    body += glyphText('12,500', 700, 480, { size: 60, fill: 'gold' });
    body += glyphText('大奖 ДЖЕКПОТ', 1020, 480, { font: FONTS.fallback, size: 40, fill: 'white' });
    Object.keys(TONES).forEach((tone, i) => {
        const t = coverTile({ w: 130, h: 150, tone, picture: ['cherries', 'bell', 'slot-machine', 'octopus', 'pirate-flag', 'gem-stone', 'tropical-fish', 'dragon', 'fire'][i % 9] });
        body += `<g transform="translate(${20 + i * 140} 545)">${t.svg}</g>`;
    });
    return doc(W, H, body);
}
