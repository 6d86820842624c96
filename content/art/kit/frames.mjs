// Larger pieces: popup frames and their title ribbon, the machine frame, machine cover tiles and
// scenic backgrounds. Frames return { width, height, svg, slice, pad } like panel.mjs; the middle of
// each is uniform so nine-slicing keeps the corners intact.

import { GOLD_STOPS, GOLD_EDGE, TONES, NIGHT, darken, lighten, mix } from './color.mjs';
import { uid, doc, defs, num, vGradient, radialGradient, roundRectPath, path, rect, shadowFilter, innerShadowFilter, clipPath } from './svg.mjs';
import { goldRim } from './panel.mjs';
import { rayFan, bokeh } from './icons.mjs';
import { emoji } from './emoji.mjs';

// A popup's frame: soft shadow, thick gold rim, deep body with a lighter top and an inner edge.
export function popupFrame({ w = 240, h = 200, r = 26, rim = 6, tone = 'purple', pad = 10 } = {}) {
    const t = TONES[tone];
    const body = uid('body');
    const sheen = uid('sheen');
    const sh = uid('sh');
    const inner = uid('inner');
    const x = pad;
    const y = pad;
    const rimDraw = goldRim(x, y, w, h, r, { edgeWidth: 1.5 });
    const bx = x + rim;
    const by = y + rim;
    const bw = w - rim * 2;
    const bh = h - rim * 2;
    const svg = doc(w + pad * 2, h + pad * 2, defs(rimDraw.defs +
        vGradient(body, [[0, mix(t.mid, t.bottom, 0.35)], [0.18, darken(t.bottom, 0.25)], [1, darken(t.deep, 0.2)]]) +
        vGradient(sheen, [[0, '#ffffff', 0.22], [1, '#ffffff', 0]]) +
        shadowFilter(sh, { dy: 6, blur: 6, opacity: 0.6 }) + innerShadowFilter(inner, { dy: 3, blur: 4, opacity: 0.7 })) +
        `<g filter="url(#${sh})">${rimDraw.body}</g>` +
        `<g filter="url(#${inner})">${path(roundRectPath(bx, by, bw, bh, r - rim), { fill: `url(#${body})` })}</g>` +
        path(roundRectPath(bx + 1, by + 1, bw - 2, Math.min(bh * 0.5, r * 2.2), r - rim - 1), { fill: `url(#${sheen})` }) +
        path(roundRectPath(bx + 3, by + 3, bw - 6, bh - 6, r - rim - 3), { fill: 'none', stroke: lighten(t.mid, 0.2), 'stroke-width': 1.2, 'stroke-opacity': 0.45 }));
    const border = r + rim + 8;
    const bottomBorder = r + 2;
    return {
        width: w + pad * 2, height: h + pad * 2, svg,
        pad: [pad, pad, pad, pad],
        slice: [pad + border, pad + bottomBorder, pad + border, pad + Math.min(border + 24, h - bottomBorder - 2)],
    };
}

// A title ribbon: a tone band with gold edges and folded tails at both ends; stretches sideways.
export function ribbon({ w = 260, h = 54, tail = 30, tone = 'red', pad = 6 } = {}) {
    const t = TONES[tone];
    const band = uid('band');
    const back = uid('back');
    const gold = uid('gold');
    const sh = uid('sh');
    const x0 = pad;
    const y0 = pad;
    const bandTop = y0;
    const bandH = h * 0.78;
    const tailTop = y0 + h * 0.22;
    const tailH = h * 0.78;
    const bw = w - tail * 2 + 12;
    const bx = x0 + tail - 6;
    // Tails: notched ends behind the band, darker, with the fold shadow.
    const leftTail = `M${num(x0)} ${num(tailTop)}H${num(bx + 14)}V${num(tailTop + tailH)}H${num(x0)}L${num(x0 + tail * 0.45)} ${num(tailTop + tailH / 2)}Z`;
    const rightEdge = x0 + w;
    const rightTail = `M${num(rightEdge)} ${num(tailTop)}H${num(bx + bw - 14)}V${num(tailTop + tailH)}H${num(rightEdge)}L${num(rightEdge - tail * 0.45)} ${num(tailTop + tailH / 2)}Z`;
    const folds = path(`M${num(bx)} ${num(bandTop + bandH)}L${num(bx + 14)} ${num(tailTop + tailH)}V${num(bandTop + bandH)}Z`, { fill: darken(t.deep, 0.3) }) +
        path(`M${num(bx + bw)} ${num(bandTop + bandH)}L${num(bx + bw - 14)} ${num(tailTop + tailH)}V${num(bandTop + bandH)}Z`, { fill: darken(t.deep, 0.3) });
    const svg = doc(w + pad * 2, h + pad * 2 + 4, defs(
        vGradient(band, [[0, t.top], [0.45, t.mid], [1, t.bottom]]) + vGradient(back, [[0, t.mid], [1, t.deep]]) +
        vGradient(gold, GOLD_STOPS) + shadowFilter(sh, { dy: 3, blur: 2.5, opacity: 0.5 })) +
        `<g filter="url(#${sh})">` +
        path(leftTail, { fill: `url(#${back})`, stroke: `url(#${gold})`, 'stroke-width': 2.5, 'stroke-linejoin': 'round' }) +
        path(rightTail, { fill: `url(#${back})`, stroke: `url(#${gold})`, 'stroke-width': 2.5, 'stroke-linejoin': 'round' }) +
        folds +
        path(roundRectPath(bx, bandTop, bw, bandH, 6), { fill: `url(#${gold})`, stroke: GOLD_EDGE, 'stroke-width': 1 }) +
        path(roundRectPath(bx + 3, bandTop + 3, bw - 6, bandH - 6, 4), { fill: `url(#${band})` }) +
        rect(bx + 6, bandTop + 5, bw - 12, bandH * 0.32, { fill: '#ffffff', opacity: 0.28, rx: 3 }) +
        '</g>');
    // Sideways the band repeats; upright only a thin middle row grows, so keep ribbons their height.
    const side = tail + 16;
    const half = Math.floor(h / 2) - 1;
    return {
        width: w + pad * 2, height: h + pad * 2 + 4, svg,
        pad: [pad, pad + 4, pad, pad], slice: [pad + side, pad + 4 + half, pad + side, pad + half],
    };
}

// The generic machine frame: a thick gold surround with a dark lip, hollow so reels show through.
export function machineFrame({ w = 400, h = 260, r = 28, rim = 12, lip = 6, pad = 10, tone = 'purple' } = {}) {
    const t = TONES[tone];
    const gold = uid('gold');
    const lipG = uid('lip');
    const sh = uid('sh');
    const x = pad;
    const y = pad;
    const outer = roundRectPath(x, y, w, h, r);
    const innerHole = roundRectPath(x + rim + lip, y + rim + lip, w - (rim + lip) * 2, h - (rim + lip) * 2, Math.max(4, r - rim - lip));
    const rimInner = roundRectPath(x + rim, y + rim, w - rim * 2, h - rim * 2, r - rim);
    const svg = doc(w + pad * 2, h + pad * 2, defs(
        vGradient(gold, GOLD_STOPS) + vGradient(lipG, [[0, darken(t.deep, 0.4)], [1, t.bottom]]) +
        shadowFilter(sh, { dy: 5, blur: 5, opacity: 0.6 })) +
        `<g filter="url(#${sh})">${path(outer + innerHole, { fill: `url(#${gold})`, 'fill-rule': 'evenodd' })}</g>` +
        path(outer, { fill: 'none', stroke: GOLD_EDGE, 'stroke-width': 1.5 }) +
        path(roundRectPath(x + 3, y + 3, w - 6, h - 6, r - 3), { fill: 'none', stroke: '#fff8c9', 'stroke-width': 1.5, 'stroke-opacity': 0.7 }) +
        path(rimInner + innerHole, { fill: `url(#${lipG})`, 'fill-rule': 'evenodd' }) +
        path(innerHole, { fill: 'none', stroke: '#ffd64a', 'stroke-width': 1.5 }));
    const border = r + 4;
    return { width: w + pad * 2, height: h + pad * 2, svg, pad: [pad, pad, pad, pad], slice: [pad + border, pad + border, pad + border, pad + border] };
}

// A machine's lobby cover: rays in the tone, a picture in the middle, gold rim. name is drawn by
// the code over the lower part, so the art keeps that area calm and darker.
export function coverTile({ w = 200, h = 200, r = 20, tone = 'blue', picture, pictureSize = 0.66, pictureY = 0.42, rim = 6, pad = 8, extra = '' }) {
    const t = TONES[tone];
    const bg = uid('bg');
    const foot = uid('foot');
    const clip = uid('clip');
    const sh = uid('sh');
    const x = pad;
    const y = pad;
    const rimDraw = goldRim(x, y, w, h, r, { edgeWidth: 1.5 });
    const ix = x + rim;
    const iy = y + rim;
    const iw = w - rim * 2;
    const ih = h - rim * 2;
    const ps = Math.min(iw, ih) * pictureSize;
    const pic = picture ? emoji(picture, ix + iw / 2 - ps / 2, iy + ih * pictureY - ps / 2, ps) : '';
    const svg = doc(w + pad * 2, h + pad * 2, defs(rimDraw.defs +
        radialGradient(bg, [[0, lighten(t.top, 0.55)], [0.35, lighten(t.top, 0.1)], [0.75, t.mid], [1, t.bottom]], { cx: 0.5, cy: 0.42, r: 0.8 }) +
        vGradient(foot, [[0, t.bottom, 0], [1, darken(t.bottom, 0.3), 0.6]]) +
        clipPath(clip, path(roundRectPath(ix, iy, iw, ih, r - rim))) + shadowFilter(sh, { dy: 5, blur: 4, opacity: 0.55 })) +
        `<g filter="url(#${sh})">${rimDraw.body}</g>` +
        `<g clip-path="url(#${clip})">` +
        rect(ix, iy, iw, ih, { fill: `url(#${bg})` }) +
        `<g transform="translate(${num(ix)} ${num(iy)})">${rayFan(iw, ih, { count: 16, cy: ih * pictureY, opacity: 0.4, spread: 0.55 })}</g>` +
        rect(ix, iy + ih * 0.7, iw, ih * 0.3, { fill: `url(#${foot})` }) +
        pic + extra +
        rect(ix, iy, iw, ih * 0.08, { fill: '#ffffff', opacity: 0.12 }) +
        '</g>' +
        path(roundRectPath(ix, iy, iw, ih, r - rim), { fill: 'none', stroke: darken(t.deep, 0.2), 'stroke-width': 1.2, 'stroke-opacity': 0.6 }) +
        path(roundRectPath(x + 1.8, y + 1.8, w - 3.6, h - 3.6, r - 1.8), { fill: 'none', stroke: '#fff8c9', 'stroke-width': 1.2, 'stroke-opacity': 0.8 }));
    return { width: w + pad * 2, height: h + pad * 2, svg, pad: [pad, pad, pad, pad] };
}

// A scenic background: vertical gradient, a glow behind the centre, rays, bokeh and a vignette.
// Wide enough for 20:9; narrower screens show its middle. Symmetric, so it can also be mirrored
// and tiled sideways for anything wider.
export function sceneBackground({ w = 1600, h = 720, top = NIGHT.top, mid = NIGHT.mid, bottom = NIGHT.bottom,
    glow = '#a350e0', rays = { count: 28, opacity: 0.1 }, bokehDots = { count: 70 }, seed = 3, scenery = '' } = {}) {
    const g = uid('bg');
    const centre = uid('centre');
    const vignette = uid('vig');
    const core = uid('core');
    const svg = doc(w, h, defs(
        radialGradient(core, [[0, lighten(glow, 0.5), 0.7], [0.5, glow, 0.35], [1, glow, 0]]) +
        vGradient(g, [[0, top], [0.45, mid], [1, bottom]]) +
        radialGradient(centre, [[0, glow, 0.55], [0.5, glow, 0.18], [1, glow, 0]], { cx: 0.5, cy: 0.45, r: 0.55 }) +
        radialGradient(vignette, [[0, '#000000', 0], [0.65, '#000000', 0], [1, '#000000', 0.55]], { cx: 0.5, cy: 0.5, r: 0.75 })) +
        rect(0, 0, w, h, { fill: `url(#${g})` }) +
        rect(0, 0, w, h, { fill: `url(#${centre})` }) +
        rayFan(w, h, { cy: h * 0.45, ...rays }) +
        // A soft light where the rays meet hides their converging points.
        `<ellipse cx="${num(w / 2)}" cy="${num(h * 0.45)}" rx="${num(h * 0.22)}" ry="${num(h * 0.16)}" fill="url(#${core})"/>` +
        bokeh(w, h, { seed, minR: 8, maxR: 46, opacity: 0.16, ...bokehDots }) +
        scenery +
        rect(0, 0, w, h, { fill: `url(#${vignette})` }));
    return { width: w, height: h, svg };
}
