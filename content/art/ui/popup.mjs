// Popup pieces: frames, title ribbons, the close button and the tap-blocking backdrop.

import { popupFrame, ribbon } from '../kit/frames.mjs';
import { roundBadge, crossGlyph } from '../kit/icons.mjs';
import { doc, rect } from '../kit/svg.mjs';

const closeSize = 56;

export default [
    { path: 'ui/popup/frame', ...popupFrame({ tone: 'purple' }) },
    { path: 'ui/popup/frame_blue', ...popupFrame({ tone: 'blue' }) },
    { path: 'ui/popup/ribbon', ...ribbon({ tone: 'red' }) },
    { path: 'ui/popup/ribbon_purple', ...ribbon({ tone: 'purple' }) },
    { path: 'ui/popup/ribbon_blue', ...ribbon({ tone: 'blue' }) },
    { path: 'ui/popup/ribbon_green', ...ribbon({ tone: 'green' }) },
    { path: 'ui/popup/ribbon_orange', ...ribbon({ tone: 'orange' }) },
    { path: 'ui/popup/ribbon_gold', ...ribbon({ tone: 'gold' }) },
    { path: 'ui/popup/ribbon_grey', ...ribbon({ tone: 'grey' }) },
    {
        path: 'ui/popup/close', width: closeSize, height: closeSize,
        svg: doc(closeSize, closeSize, roundBadge(0, 0, closeSize, 'red', crossGlyph)),
    },
    {
        path: 'ui/popup/close_pressed', width: closeSize, height: closeSize,
        svg: doc(closeSize, closeSize, `<g opacity="0.82">${roundBadge(2, 3, closeSize - 4, 'red', crossGlyph)}</g>`),
    },
    // A plain white square: the code tints and stretches it for backdrops, flashes and fades.
    { path: 'ui/white', width: 8, height: 8, scale: 1, slice: [2, 2, 2, 2], svg: doc(8, 8, rect(0, 0, 8, 8, { fill: '#ffffff' })) },
];
