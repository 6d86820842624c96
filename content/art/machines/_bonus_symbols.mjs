// Shared by the three-reel bonus machines' symbol sheets: the cell, the soft light behind a picture,
// and the baked vertical blur of the rolling forms.

import { doc, uid } from '../kit/svg.mjs';
import { glowBlob } from '../kit/icons.mjs';

export const CELL = 170;

// A sheet entry of one symbol, named by its id so the folder lists in id order.
export const cell = (folder, id, body) => ({ path: `${folder}/${id}`, width: CELL, height: CELL, svg: doc(CELL, CELL, body) });

// The same picture smeared along the reel, as it looks while the reel rolls.
export function blurred(body) {
    const f = uid('roll');
    return `<defs><filter id="${f}" x="-10%" y="-30%" width="120%" height="160%">` +
        `<feGaussianBlur stdDeviation="0 9"/></filter></defs><g filter="url(#${f})" opacity="0.9">${body}</g>`;
}

// A coloured light behind a symbol, so it reads on the dark reels.
export const halo = (color, size = 0.86) =>
    glowBlob(CELL * (1 - size) / 2, CELL * (1 - size) / 2, CELL * size, color);

// A symbol of a sheet as a picture at any size, for the paytable's pays.
export const sheetPicture = (bodies) => (id, x, y, size) =>
    `<g transform="translate(${x} ${y}) scale(${size / CELL})">${bodies[id] ?? ''}</g>`;

// Both sheets of a machine: the sharp symbols and their rolling forms.
export function sheets(folder, bodies) {
    return [
        ...bodies.map((body, id) => cell(folder, id, body)),
        ...bodies.map((body, id) => cell(`${folder}_blur`, id, body ? blurred(body) : '')),
    ];
}
