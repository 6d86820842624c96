// The settings page's sound switch: a pill toggle, green with the knob right, a speaker and a check
// when sound is on, grey with the knob left, a crossed speaker and a cross when it is off. It has no
// words, so it needs no translation.

import { raised } from '../kit/panel.mjs';
import { GOLD_STOPS, GOLD_EDGE } from '../kit/color.mjs';
import { emoji } from '../kit/emoji.mjs';
import { checkGlyph, crossGlyph } from '../kit/icons.mjs';
import { doc, defs, uid, vGradient, circle, shadowFilter } from '../kit/svg.mjs';

const W = 176, H = 76;

function toggle(on) {
    const body = raised({ w: W, h: H, tone: on ? 'green' : 'grey', shape: 'pill' });
    const { width, height } = body;
    const left = (width - W) / 2, top = 3;
    const knobR = H / 2 - 7;
    const knobX = on ? left + W - H / 2 : left + H / 2;
    const knobY = top + H / 2;
    const gold = uid('knob');
    const sh = uid('sh');
    const picture = on ? 'speaker-high-volume' : 'muted-speaker';
    const glyphSize = H * 0.62;
    const glyphX = (on ? left + W * 0.34 : left + W * 0.66) - glyphSize / 2;
    const label = (on ? checkGlyph : crossGlyph)(glyphX, knobY - glyphSize / 2, glyphSize);
    // The pill's own document is nested whole, so its ids and shadow stay as drawn.
    const svg = doc(width, height,
        body.svg.replace(/^<svg[^>]*>/, '<g>').replace(/<\/svg>$/, '</g>') +
        defs(vGradient(gold, GOLD_STOPS) + shadowFilter(sh, { dy: 2, blur: 2, opacity: 0.5 })) +
        label +
        `<g filter="url(#${sh})">` +
        circle(knobX, knobY, knobR, { fill: `url(#${gold})`, stroke: GOLD_EDGE, 'stroke-width': 1.5 }) +
        '</g>' +
        emoji(picture, knobX - knobR * 0.72, knobY - knobR * 0.72, knobR * 1.44));
    return { width, height, svg, pad: body.pad };
}

export default [
    { path: '游戏界面/soundon', ...toggle(true) },
    { path: '游戏界面/soundoff', ...toggle(false) },
];
