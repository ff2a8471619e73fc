// The treatments that the recipes name. Each returns a whole picture as SVG text.

import { halo, pathOf, place, relief, silhouette } from './figures.js';
import { INK, blurred, clipped, dice, glint, glow, linear, mix, newId, picture, radial, rays, spark, times } from './svg.js';

// A ring of runes, as on a summoning circle.
const sigil = (x, y, radius, colour) =>
  `<g transform="translate(${x} ${y})" fill="none" stroke="${colour}" opacity=".6">
     <circle r="${radius}" stroke-width="2.5"/><circle r="${radius - 17}" stroke-width="1.2"/>
     ${times(36, (i) => `<path transform="rotate(${i * 10}) translate(0 ${8.5 - radius})" stroke-width="1.6"
        d="${['M0-4L4 0 0 4-4 0Z', 'M-3-4V4L3-4V4', 'M0-4V4M-4-3L0 1 4-3'][i % 3]}"/>`)}</g>`;

const glowingEyes = ([x, y, gap], colour) => [-1, 1].map((side) =>
  glow(x + side * gap, y, 26, colour) +
  `<path transform="translate(${x + side * gap} ${y}) scale(${side} 1)" d="M-11 4L13-8Q11 11-11 4Z"
     fill="${mix(colour, '#ffffff', 0.6)}" stroke="${INK}" stroke-width="3"/>`).join('');

// Keeps a boss's glow from ending in a straight line at the edge of its picture.
function fadedAtEdges(body) {
  const id = newId();
  return `<mask id="${id}">${blurred(4, '<rect x="10" y="10" width="340" height="340" rx="30" fill="#ffffff"/>')}</mask>
    <g mask="url(#${id})">${body}</g>`;
}

// A boss is a stack of figures, the hindmost first. A `twin` is drawn again, mirrored, as wings are.
// `menace` runs from 0 to 1 over a round: it adds embers, then a rune circle, then rays.
export function boss(menace, aura, ...layers) {
  const roll = dice(aura);
  const core = mix(aura, '#ffffff', 0.45);
  const stack = (draw) => layers.map(([figure, tones, options]) => {
    const { size, x = 180, y = 184, twin } = options;
    const placed = place(x, y, size, draw(figure, tones, options), options);
    return twin ? `${placed}<g transform="matrix(-1 0 0 1 360 0)">${placed}</g>` : placed;
  }).join('');
  const embers = times(Math.round(menace * 22), () => {
    const angle = roll() * 2 * Math.PI;
    const distance = 115 + roll() * 50;
    return spark(180 + distance * Math.cos(angle), 180 + distance * Math.sin(angle), 1 + roll() * 1.8, aura);
  });
  return picture(360, 360,
    glow(180, 330, 150, '#000000', 0.75, 22) +
    glow(180, 180, 180, aura, 0.2 + 0.4 * menace) +
    (menace > 0.7 ? rays(180, 180, 180, 28, aura, 0.5) : '') +
    (menace > 0.4 ? sigil(180, 180, 160, mix(aura, '#ffffff', 0.3)) : '') +
    fadedAtEdges(stack((figure) => halo(figure, aura, 15, 0.55 + 0.25 * menace))) +
    stack((figure, tones, { trim, size, eyes, lit }) =>
      relief(figure, tones, { trim, core: lit && core, outline: Math.min(6500 / size, 44), depth: 0.85 }) +
      (eyes ? glowingEyes(eyes, aura) : '')) +
    embers);
}

// The plate that every piece of a set lies on: a regular polygon with a bright rim.
const crest = (sides, colour) => radial([mix(colour, INK, 0.35), mix(colour, INK, 0.85)], (fill) =>
  `<polygon fill="${fill}" stroke="${colour}" stroke-width="3" points="${times(sides, (i) =>
    `${80 + 76 * Math.sin(2 * Math.PI * i / sides)},${80 + 76 * Math.cos(2 * Math.PI * i / sides)} `)}"/>`);

// Common materials are plain; magic ones have an aura, and the finest also rays and glints.
export function item(figure, { tones, trim, aura, radiant, crestSides }) {
  return picture(160, 160,
    (crestSides ? crest(crestSides, aura) : '') +
    (radiant ? rays(80, 80, 80, 16, aura, 0.35) : '') +
    place(80, 80, crestSides ? 116 : 130,
      halo(figure, aura ?? '#8f82a8', 20, aura ? 0.65 : 0.35) + relief(figure, tones, { trim, depth: 0.7 })) +
    (radiant ? glint(130, 34, 13) + glint(28, 118, 8) + glint(142, 58, 5) : ''));
}

export const icon = (figure, tones, { trim, aura, core, turn, flip, size = 112 } = {}) => picture(128, 128,
  (aura ? glow(64, 64, 64, aura, 0.8) : '') +
  place(64, 64, size, relief(figure, tones, { trim, core, outline: 34, depth: 0.7 }), { turn, flip }));

// One colour and no outline, for pictures that the screens tint or dim.
export const flat = (figure, colour, size) => picture(128, 128, place(64, 64, size, silhouette(figure, colour)));

export function tile(figure, [light, middle, dark], { rim = light, badge } = {}) {
  const face = (inset, paint) =>
    `<rect x="${inset}" y="${inset}" width="${112 - 2 * inset}" height="${112 - 2 * inset}" rx="${20 - inset}" ${paint}/>`;
  const shade = mix(dark, INK, 0.55);
  const emblem = (name, colours, outline) => {
    const d = pathOf(name);
    return `<path d="${d}" transform="translate(0 12)" fill="${shade}" stroke="${shade}" stroke-width="${outline}"/>` +
      linear(colours, (fill) => `<path d="${d}" fill="${fill}" stroke="${shade}" stroke-width="${outline}"
        paint-order="stroke"/>`);
  };
  return picture(112, 112,
    linear([rim, mix(rim, dark, 0.7)], (fill) => face(0, `fill="${fill}"`)) +
    radial([mix(middle, light, 0.25), middle, dark, shade], (fill) => face(4, `fill="${fill}"`), 'cy=".35" r=".95"') +
    clipped(face(4, ''), '<path d="M0 0H112V34Q56 34 0 62Z" fill="#ffffff" opacity=".09"/>') +
    place(56, 56, 84, emblem(figure, ['#ffffff', mix(light, '#ffffff', 0.35)], 26)) +
    (badge ? place(23, 21, 30, emblem(badge, ['#fff6c0', '#ffbe2e'], 90), { turn: -18 }) : ''));
}

// `rank` 0 is a plain border; 1 adds corner pieces; 2 adds gems and a crest.
export function frame(tones, rank, gem) {
  const border = (paint, width) =>
    `<rect x="6" y="6" width="180" height="180" rx="7" fill="none" stroke="${paint}" stroke-width="${width}"/>`;
  const corners = (body) => times(4, (i) => `<g transform="rotate(${90 * i} 96 96)">${body}</g>`);
  const jewel = (x, y, r) => `<path d="M${x} ${y - r}l${r} ${r}-${r} ${r}-${r}-${r}Z" fill="${gem}" stroke="${INK}"
    stroke-width="1.5"/>${glint(x - 1, y - 1, r * 0.6)}`;
  const metal = (d) => linear(tones, (fill) => `<path d="${d}" fill="${fill}" stroke="${INK}" stroke-width="2"/>`);
  return picture(192, 192,
    border(INK, 12) +
    linear([...tones, tones[1]], (paint) => border(paint, 8), 'x2="1" y2="1"') +
    (rank > 0 ? corners(metal('M1 1H46L36 13H24Q24 24 13 24V36L1 46Z') + jewel(13, 13, 4 + 2 * rank)) : '') +
    (rank > 1 ? `<g transform="rotate(180 96 96)">${metal('M58 1H134L122 13H110L96 27 82 13H70Z')}</g>
      ${jewel(96, 180, 8)}` : ''));
}

const DIGITS = {
  1: 'M56 68L66 61V97',
  2: 'M53 70Q54 61 64 61Q75 61 75 71Q75 79 53 96H76',
  3: 'M53 65Q58 61 64 61Q74 61 74 69Q74 77 62 78Q76 78 76 88Q76 97 64 97Q57 97 52 92',
};

export const medal = (rank, tones, ribbon) => picture(128, 128,
  `<g stroke="${INK}" stroke-width="4"><path d="M104 4H76L50 48H78Z" fill="${ribbon[2]}"/>
     <path d="M24 4H52L78 48H50Z" fill="${ribbon[1]}"/></g>` +
  linear(tones, (fill) => `<circle cx="64" cy="79" r="44" fill="${fill}" stroke="${INK}" stroke-width="4"/>`) +
  linear([tones[1], tones[0]], (fill) =>
    `<circle cx="64" cy="79" r="33" fill="${fill}" stroke="${tones[2]}" stroke-width="2.5"/>`) +
  `<path d="${DIGITS[rank]}" fill="none" stroke="${mix(tones[2], INK, 0.5)}" stroke-width="9"/>${glint(34, 54, 11)}`);

export const bullet = (colour) => picture(64, 64,
  glow(32, 32, 32, colour) + rays(32, 32, 32, 8, '#ffe9a8', 1, 5) + spark(32, 32, 8, '#ffd766'));

const GLOW_FRAMES = 12;

// Frames side by side. Every motion repeats after exactly one pass, so the loop has no jump.
export function glowStrip(colour) {
  const bright = mix(colour, '#ffffff', 0.55);
  const whirl = (count, phase, reach, tint) => radial([[tint, 0], [tint, 0.4], [tint, 0.9], [tint, 0.1]],
    (fill) => times(count, (i) => `<path transform="rotate(${360 * (i + phase) / count})" fill="${fill}"
      d="M0-18Q${reach * 0.5} ${-reach * 0.5} -8 ${-reach}Q${reach * 0.1} ${-reach * 0.55} -16-22Z"/>`),
    `gradientUnits="userSpaceOnUse" cx="0" cy="0" r="${reach}"`);
  return picture(160 * GLOW_FRAMES, 160, times(GLOW_FRAMES, (index) => {
    const phase = index / GLOW_FRAMES;
    const sparks = times(10, (i) => {
      const age = (phase + i * 0.3) % 1;
      return `<g transform="rotate(${i * 36 + age * 25})">
        ${spark(0, -42 - 28 * age, 2.2, colour, Math.sin(Math.PI * age))}</g>`;
    });
    return `<g transform="translate(${160 * index + 80} 80)">
      ${glow(0, 0, 79, colour, 0.8 + 0.12 * Math.sin(2 * Math.PI * phase))}
      ${blurred(2, `${whirl(9, phase, 77, colour)}
        <g transform="scale(-1 1)" opacity=".5">${whirl(7, phase, 66, bright)}</g>`)}${sparks}</g>`;
  }));
}

// The game's emblem: a watchtower against the last fire, in a golden ring.
function emblem(gold) {
  const roll = dice('emblem');
  const disc = (radius, paint) => `<circle cx="180" cy="180" r="${radius}" ${paint}/>`;
  const flame = (size, y, colours, flip) =>
    place(180, y, size, linear(colours, (fill) => `<path fill="${fill}" d="M270 10C286 100 370 140 372 230C392 210 400
      186 398 160C470 250 470 480 256 500C50 480 40 300 112 196C114 230 126 252 144 264C120 150 226 120 270 10Z"/>`),
    { flip });
  const tower = `<path fill="${INK}" d="M154 290L162 204 152 194V168H163V177H174V168H186V177H197V168H208V194L198 204
    206 290ZM40 300Q110 296 138 274H222Q250 296 320 300V330H40Z"/>
    <path fill="#ffd766" d="M174 232V218Q180 206 186 218V232Z"/>`;
  return radial(['#7a2238', '#3a1638', '#1a1026'], (fill) => disc(132, `fill="${fill}"`)) +
    clipped(disc(132, ''),
      glow(180, 210, 150, '#ff5a1f', 0.8) + flame(250, 178, ['#ff8a2a', '#e8391c']) +
      flame(184, 208, ['#ffd24a', '#ff8a2a'], true) + flame(120, 236, ['#fffbe0', '#ffd24a']) + tower +
      times(16, () => spark(80 + roll() * 200, 70 + roll() * 110, 0.8 + roll() * 1.4, '#ff9a3c'))) +
    disc(134, `fill="none" stroke="${INK}" stroke-width="18"`) +
    linear(gold, (paint) => disc(134, `fill="none" stroke="${paint}" stroke-width="11"`)) +
    times(4, (i) => linear(gold, (fill) => `<path transform="rotate(${90 * i} 180 180)" fill="${fill}" stroke="${INK}"
      stroke-width="3.5" d="M180 20L194 46 180 64 166 46Z"/>`));
}

export const logo = (gold) => picture(360, 360,
  glow(180, 180, 180, '#ff6a24') + rays(180, 180, 180, 32, '#ff9a3c', 1, 16) + emblem(gold));

export const appIcon = (gold) => picture(256, 256,
  `<g transform="translate(128 128) scale(.78) translate(-180 -180)">${emblem(gold)}</g>`);
