// Shared by the sliding machines' art: the slide arrow and the "any" symbols of their paytables.

import { doc, path } from '../kit/svg.mjs';
import { seven, bar } from '../kit/gems.mjs';
import { glyphText } from '../kit/text.mjs';
import { glowBlob } from '../kit/icons.mjs';
import { CELL as S, halo } from './_bonus_symbols.mjs';

// The slide arrow, pointing down: two glowing chevrons.
export function slideArrow(glow, w = 110, h = 150) {
    const chevron = (y) => path(`M${w * 0.12} ${y}L${w / 2} ${y + h * 0.32}L${w * 0.88} ${y}`,
        { fill: 'none', stroke: '#fff3a0', 'stroke-width': 16, 'stroke-linecap': 'round', 'stroke-linejoin': 'round' });
    return doc(w, h, glowBlob(0, h * 0.1, w, glow) + chevron(h * 0.12) + chevron(h * 0.5));
}

// The paytable's "any seven" and "any bar".
export const anySeven = (tone) => halo('#ffe38a') + seven(S * 0.16, S * 0.04, S * 0.68, { tone }) +
    glyphText('ANY', S / 2, S * 0.86, { size: 38, fill: 'gold' });
export const anyBar = () => halo('#ffd27d', 0.9) + bar(S * 0.16, S * 0.1, S * 0.68, { tone: 'purple', count: 1 }) +
    glyphText('ANY', S / 2, S * 0.84, { size: 38, fill: 'gold' });
