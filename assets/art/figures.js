// Turns a flat figure into a lit, outlined one. Figures are drawn on a grid of 512 units.

import { createRequire } from 'node:module';
import { Resvg } from '@resvg/resvg-js';
import { INK, blurred, clipped, filtered, linear, mix, picture } from './svg.js';

const { icons } = createRequire(import.meta.url)('@iconify-json/game-icons/icons.json');

// Shapes that the icon set lacks, or has only in ornate versions.
const SHAPES = {
  'sign-close': 'M116 56L256 196 396 56 456 116 316 256 456 396 396 456 256 316 116 456 56 396 196 256 56 116Z',
  'sign-check': 'M24 278L92 210 196 314 424 76 492 144 196 448Z',
  'sign-chevron': 'M190 36L410 256 190 476 118 404 266 256 118 108Z',
  'sign-arrow': 'M256 24L468 268H338V484H174V268H44Z',
  'sign-star': 'M256 20L330 180 504 201 375 320 409 492 256 407 103 492 137 320 8 201 182 180Z',
  'sign-tag': 'M56 36H456V350L256 484 56 350Z',
  'sign-video': 'M84 86H428Q488 86 488 146V366Q488 426 428 426H84Q24 426 24 366V146Q24 86 84 86ZM196 160V352L360 256Z',
  'sign-menu': 'M56 56H232V232H56ZM368 26L486 144 368 262 250 144ZM56 280H232V456H56ZM280 290H456V456H280Z',
  'sign-mail': 'M40 96H472L256 286ZM24 120L176 254 24 392ZM488 120V392L336 254ZM197 273L256 324 315 273 472 416H40Z',
  'orb-ring': `M256 160A166 166 0 0 1 256 492A166 166 0 0 1 256 160ZM256 232A104 104 0 0 0 256 440A104 104 0 0 0 256 232Z
    M256 14A66 66 0 0 1 256 146A66 66 0 0 1 256 14ZM140 84L182 118 208 152 166 168ZM372 84L346 168 304 152 330 118Z`,
  'volcano-cone': 'M0 512L110 400 150 330 206 220 240 238 268 224 300 232 350 330 420 410 512 512Z',
};

export const RENDER_OPTIONS = { font: { loadSystemFonts: false } };

// A figure's path in absolute coordinates, so that it can be cut into its separate outlines.
export function pathOf(name) {
  const body = name in SHAPES ? `<path d="${SHAPES[name]}"/>` : icons[name]?.body;
  if (!body) throw new Error(`There is no figure named "${name}"`);
  const normalised = new Resvg(picture(512, 512, body), RENDER_OPTIONS).toString();
  return [...normalised.matchAll(/ d="([^"]+)"/g)].map((match) => match[1]).join(' ');
}

// The outlines of a path, each with the area it encloses: positive for a piece, negative for a hole.
function outlinesOf(path) {
  const outlines = path.split(/(?=M)/).map((d) => {
    const n = d.match(/-?[\d.]+(e-?\d+)?/g).map(Number);
    let area = 0;
    for (let i = 0; i < n.length; i += 2) {
      area += (n[i] * n[(i + 3) % n.length] - n[(i + 2) % n.length] * n[i + 1]) / 2;
    }
    return { d, area };
  });
  outlines.sort((a, b) => Math.abs(b.area) - Math.abs(a.area));
  return outlines.map(({ d, area }) => ({ d, area: area / outlines[0].area }));
}

// Centres something drawn on the 512 grid at (x, y), `size` across.
export const place = (x, y, size, body, { turn = 0, flip = false } = {}) =>
  `<g transform="translate(${x} ${y}) rotate(${turn}) scale(${(flip ? -size : size) / 512} ${size / 512})
     translate(-256 -256)">${body}</g>`;

export const silhouette = (name, fill) => `<path d="${pathOf(name)}" fill="${fill}"/>`;

export const halo = (name, colour, spread, opacity) =>
  blurred(spread, `<path d="${pathOf(name)}" fill="${colour}" stroke="${colour}" stroke-width="${spread * 2}"
    opacity="${opacity}"/>`);

// Colours the inside of the edge that faces away from (dx, dy).
const edge = (dx, dy, softness, colour, opacity) =>
  `<feOffset in="SourceAlpha" dx="${dx}" dy="${dy}"/><feGaussianBlur stdDeviation="${softness}" result="moved"/>
   <feFlood flood-color="${colour}" flood-opacity="${opacity}"/><feComposite operator="out" in2="moved"/>
   <feComposite operator="in" in2="SourceAlpha"/>`;

// Pieces smaller than this share of the largest are fittings: hilts, buckles, horns, gems.
const FITTING_SHARE = 0.22;

// A figure in relief, lit from the upper left. `tones` and `trim` are [light, middle, dark]; `trim`
// paints the fittings and `core` shines out of enclosed holes such as eyes.
export function relief(name, tones, { trim, core, outline = 30, depth = 1 } = {}) {
  const d = pathOf(name);
  const outlines = outlinesOf(d);
  const pieces = outlines.filter(({ area }) => area > 0);
  const paths = (list, fill) => list.map((piece) => `<path d="${piece.d}" fill="${fill}"/>`).join('');
  const slant = 'x1=".25" x2=".75" y2="1"';

  const fittings = trim ? pieces.filter(({ area }) => area < FITTING_SHARE) : [];
  const paint =
    linear(tones, (fill) => `<rect width="512" height="512" fill="${fill}"/>`, slant) +
    `<g opacity=".4">${linear(tones, (fill) => paths(pieces, fill), slant)}</g>` +
    (trim ? linear(trim, (fill) => paths(fittings, fill), slant) : '');
  const lighting =
    `${edge(-11 * depth, -15 * depth, 9 * depth, mix(tones[2], INK, 0.2), 0.55)}
     <feComposite in2="SourceGraphic" operator="atop" result="shaded"/>
     ${edge(5 * depth, 7 * depth, 0, mix(tones[0], '#ffffff', 0.6), 0.8)}
     <feComposite in2="shaded" operator="atop"/>`;

  return `<path d="${d}" fill="${INK}" stroke="${INK}" stroke-width="${outline}"/>` +
    (core ? `${paths(outlines, core)}<path d="${d}" fill="none" stroke="${INK}" stroke-width="9"/>` : '') +
    filtered(lighting, clipped(`<path d="${d}"/>`, paint));
}
