// Small helpers for writing SVG text. Each returns markup that carries its own definitions.

export const INK = '#140d1c';

let lastId = 0;
export const newId = () => `i${++lastId}`;

export const times = (count, make) => Array.from({ length: count }, (_, i) => make(i)).join('');

export const picture = (width, height, body) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}"
     color-interpolation-filters="sRGB" stroke-linejoin="round" stroke-linecap="round">${body}</svg>`;

// The colour `share` of the way from one #rrggbb to another.
export function mix(from, to, share) {
  const channel = (colour, i) => parseInt(colour.substr(1 + 2 * i, 2), 16);
  const blend = (i) => Math.round(channel(from, i) * (1 - share) + channel(to, i) * share);
  return `#${times(3, (i) => blend(i).toString(16).padStart(2, '0'))}`;
}

// Numbers in [0, 1) that depend only on the text, so that every build makes the same pictures.
export function dice(text) {
  let state = [...text].reduce((hash, c) => Math.imul(hash ^ c.charCodeAt(0), 16777619), 2166136261);
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return (Math.imul(state ^ (state >>> 15), 0x2c1b3c6d) >>> 0) / 2 ** 32;
  };
}

// Evenly spaced stops, each a colour or [colour, opacity].
const stops = (colours) => times(colours.length, (i) => {
  const [colour, opacity = 1] = [colours[i]].flat();
  return `<stop offset="${i / (colours.length - 1)}" stop-color="${colour}" stop-opacity="${opacity}"/>`;
});

// `draw` gets the paint. The gradient runs down each painted shape unless `geometry` says otherwise.
export function linear(colours, draw, geometry = 'x2="0" y2="1"') {
  const id = newId();
  return `<linearGradient id="${id}" ${geometry}>${stops(colours)}</linearGradient>${draw(`url(#${id})`)}`;
}

export function radial(colours, draw, geometry = '') {
  const id = newId();
  return `<radialGradient id="${id}" ${geometry}>${stops(colours)}</radialGradient>${draw(`url(#${id})`)}`;
}

export function clipped(shape, body) {
  const id = newId();
  return `<clipPath id="${id}">${shape}</clipPath><g clip-path="url(#${id})">${body}</g>`;
}

export function filtered(primitives, body) {
  const id = newId();
  return `<filter id="${id}" x="-30%" y="-30%" width="160%" height="160%">${primitives}</filter>
    <g filter="url(#${id})">${body}</g>`;
}

export const blurred = (radius, body) => filtered(`<feGaussianBlur stdDeviation="${radius}"/>`, body);

// A soft patch of light or shade.
export const glow = (x, y, radius, colour, opacity = 1, radiusY = radius) =>
  radial([1, 0.72, 0.34, 0.1, 0].map((fade) => [colour, fade * opacity]),
    (paint) => `<ellipse cx="${x}" cy="${y}" rx="${radius}" ry="${radiusY}" fill="${paint}"/>`);

// A four-pointed glint.
export const glint = (x, y, size, colour = '#ffffff') =>
  `<path transform="translate(${x} ${y}) scale(${size})" d="M0-1Q.1-.1 1 0Q.1.1 0 1Q-.1.1-1 0Q-.1-.1 0-1Z"
     fill="${colour}"/>`;

export const spark = (x, y, size, colour, opacity = 1) =>
  glow(x, y, size * 4, colour, 0.7 * opacity) +
  `<circle cx="${x}" cy="${y}" r="${size}" fill="${mix(colour, '#ffffff', 0.65)}" opacity="${opacity}"/>`;

// Spikes that fan out from a point and fade towards their tips; every other one is shorter.
export const rays = (x, y, radius, count, colour, opacity, width = 2.2 * radius / count) =>
  radial([[colour, opacity], [colour, opacity], [colour, 0]],
    (paint) => `<g transform="translate(${x} ${y})" fill="${paint}">${times(count, (i) =>
      `<path transform="rotate(${360 * i / count})" d="M0 0L${width} ${-radius * 0.4}L0 ${-radius * (i % 2 ? 0.84 : 1)}
         L${-width} ${-radius * 0.4}Z"/>`)}</g>`,
    `gradientUnits="userSpaceOnUse" cx="0" cy="0" r="${radius * 1.1}"`);
