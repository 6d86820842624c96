// Colour arithmetic and the shared palette: the gold, and the button tones with their
// pressed and disabled looks derived from one set of base colours.

export function parseHex(hex) {
    const h = hex.replace('#', '');
    const full = h.length === 3 ? [...h].map((c) => c + c).join('') : h;
    return [0, 2, 4].map((i) => parseInt(full.slice(i, i + 2), 16));
}

export function toHex([r, g, b]) {
    const c = (v) => Math.round(Math.max(0, Math.min(255, v))).toString(16).padStart(2, '0');
    return `#${c(r)}${c(g)}${c(b)}`;
}

// Mixes a towards b by t (0 keeps a).
export function mix(a, b, t) {
    const pa = parseHex(a);
    const pb = parseHex(b);
    return toHex(pa.map((v, i) => v + (pb[i] - v) * t));
}

export const darken = (c, t) => mix(c, '#000000', t);
export const lighten = (c, t) => mix(c, '#ffffff', t);

// Pulls a colour towards its own grey by t; 1 gives plain grey.
export function desaturate(c, t) {
    const [r, g, b] = parseHex(c);
    const y = 0.299 * r + 0.587 * g + 0.114 * b;
    return toHex([r + (y - r) * t, g + (y - g) * t, b + (y - b) * t]);
}

// The five-stop vertical gold every rim, frame and title uses.
export const GOLD = ['#fff8c9', '#ffd64a', '#e08f0b', '#ffd95e', '#a85d06'];
export const GOLD_STOPS = [
    [0, GOLD[0]],
    [0.22, GOLD[1]],
    [0.5, GOLD[2]],
    [0.72, GOLD[3]],
    [1, GOLD[4]],
];
// A darker gold for the thin outer edge of a rim, so it reads against bright bodies.
export const GOLD_EDGE = '#7a3f00';

// Dark outline used under display text and glyphs.
export const INK = '#2a0f3d';

// Button and panel bodies: light top, base middle, dark bottom, plus a deep tone for outlines.
export const TONES = {
    green: { top: '#a6ff5c', mid: '#3fcb1c', bottom: '#17870c', deep: '#0b4a05' },
    red: { top: '#ff8a80', mid: '#ef1f2b', bottom: '#a3040f', deep: '#560008' },
    blue: { top: '#8fe1ff', mid: '#2f8dff', bottom: '#1446c7', deep: '#0a1f66' },
    purple: { top: '#f59bff', mid: '#c03be0', bottom: '#6f1496', deep: '#36064d' },
    orange: { top: '#ffd36b', mid: '#ff8b12', bottom: '#c44d00', deep: '#5e2200' },
    gold: { top: '#fff6b0', mid: '#ffc81f', bottom: '#c07a00', deep: '#5b3300' },
    grey: { top: '#f2f4f8', mid: '#aab2c0', bottom: '#5f6878', deep: '#262b35' },
    // Tones for art only (covers, gems, backgrounds); buttons do not come in these.
    teal: { top: '#9dfff0', mid: '#1fc4b0', bottom: '#0a7a78', deep: '#03393c' },
    pink: { top: '#ffb3f0', mid: '#f046c8', bottom: '#a0127e', deep: '#4e0640' },
};

// The tones every button comes in.
export const TONE_NAMES = ['green', 'red', 'blue', 'purple', 'orange', 'gold', 'grey'];

// The looks of one tone. Pressed is darker; disabled is mostly grey and a little flat.
export function toneLook(name, state = 'normal') {
    const t = TONES[name];
    if (!t) throw new Error(`unknown tone ${name}`);
    if (state === 'normal') return { ...t, gloss: 0.75 };
    if (state === 'pressed') {
        return {
            top: darken(t.top, 0.22), mid: darken(t.mid, 0.22), bottom: darken(t.bottom, 0.18),
            deep: darken(t.deep, 0.1), gloss: 0.4,
        };
    }
    if (state === 'disabled') {
        const d = (c) => mix(desaturate(c, 0.85), '#6d6a7a', 0.25);
        return { top: d(t.top), mid: d(t.mid), bottom: d(t.bottom), deep: d(t.deep), gloss: 0.3 };
    }
    throw new Error(`unknown state ${state}`);
}

export const STATES = ['normal', 'pressed', 'disabled'];

// Backgrounds: deep casino purple.
export const NIGHT = { top: '#3a0f6e', mid: '#5a1d9a', bottom: '#1c0640', bar: '#1d0838', barTop: '#2c0e52' };
