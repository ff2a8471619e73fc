// Landscapes: a sky, its sun or moon, three ranges that darken towards the viewer, and the ground.

import { place, silhouette } from './figures.js';
import { INK, blurred, dice, glint, glow, linear, mix, picture, spark, times } from './svg.js';

const WIDTH = 750;

// The heights of a skyline, each from about 0 to 1, by the kind of land.
const SKYLINES = {
  peaks: (roll) => roughen(Array.from({ length: 9 }, (_, i) => (i % 2 ? 0.65 : 0.1) + roll() * 0.4), roll, 0.22),
  spires: (roll) => roughen(Array.from({ length: 25 }, (_, i) => (i % 2 ? roll() * 1.5 : roll() * 0.2)), roll, 0.12),
  hills: (roll) => {
    const [a, b] = [roll() * 6, roll() * 6];
    return Array.from({ length: 76 }, (_, i) => 0.4 + 0.24 * Math.sin(i / 10 + a) + 0.1 * Math.sin(i / 4.5 + b));
  },
};

function roughen(heights, roll, amount) {
  if (heights.length > 60) return heights;
  const finer = heights.flatMap((h, i) => (i ? [(heights[i - 1] + h) / 2 + (roll() - 0.5) * amount, h] : [h]));
  return roughen(finer, roll, amount * 0.6);
}

const band = (top, height, colours) =>
  linear(colours, (fill) => `<rect y="${top}" width="${WIDTH}" height="${height}" fill="${fill}"/>`);

function range(heights, base, rise, bottom, colour, mist) {
  const points = heights.map((h, i) => `${WIDTH * i / (heights.length - 1)} ${base - h * rise}`).join(' ');
  return linear([colour, mist], (fill) => `<path d="M0 ${bottom}L${points}V${bottom}Z" fill="${fill}"/>`,
    `gradientUnits="userSpaceOnUse" x2="0" y1="${base - rise * 0.7}" y2="${base + 50}"`) +
    `<path d="M${points}" fill="none" stroke="${mix(mist, '#ffffff', 0.25)}" stroke-width="1.5" opacity=".3"/>`;
}

const stars = (count, depth, roll) => times(count, (i) => {
  const [x, y] = [roll() * WIDTH, roll() ** 1.4 * depth];
  return `<g opacity="${(0.3 + 0.7 * roll()) * (1 - y / depth)}">${i % 14 ?
    `<circle cx="${x}" cy="${y}" r="${0.7 + roll()}" fill="#ffffff"/>` : glint(x, y, 7)}</g>`;
});

const clouds = (top, depth, colour, roll) => times(9, () =>
  glow(roll() * WIDTH, top + roll() * depth, 130 + roll() * 130, colour, 0.3, 9 + roll() * 14));

const motes = (count, top, depth, colour, roll) => times(count, () =>
  spark(roll() * WIDTH, top + roll() * depth, 0.7 + roll() * 1.5, colour, 0.3 + roll() * 0.7));

// What hangs in the sky, by name.
const LIGHTS = {
  sun: (x, y, r, colour) => linear([mix(colour, '#ffffff', 0.6), colour],
    (fill) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill}"/>`),
  moon: (x, y, r, colour) => LIGHTS.sun(x, y, r, colour) +
    [[-0.35, -0.25, 0.22], [0.3, 0.3, 0.28], [0.25, -0.5, 0.12], [-0.4, 0.42, 0.12]].map(([dx, dy, size]) =>
      `<circle cx="${x + dx * r}" cy="${y + dy * r}" r="${size * r}" fill="${INK}" opacity=".1"/>`).join(''),
  crescent: (x, y, r, colour) => `<path transform="rotate(-25 ${x} ${y})" fill="${mix(colour, '#ffffff', 0.5)}"
    d="M${x} ${y - r}a${r} ${r} 0 1 0 0 ${2 * r}a${r * 1.25} ${r * 1.25} 0 0 1 0 ${-2 * r}Z"/>`,
  eclipse: (x, y, r, colour) => glow(x, y, r * 1.9, colour) +
    `<circle cx="${x}" cy="${y}" r="${r}" fill="${INK}" stroke="${mix(colour, '#ffffff', 0.6)}" stroke-width="3"/>`,
  aurora: (x, y, r, colour) => blurred(7, times(64, (i) => linear([[colour, 0], [colour, 0.2], [colour, 0.6]],
    (fill) => `<rect x="${i * 12 - 9}" y="${y - r + 46 * Math.sin(i / 8) + 14 * Math.sin(i / 2.5)}" width="12"
      height="${r + 8 * Math.sin(i * 1.7)}" fill="${fill}"/>`))),
};

const heavenly = ([kind, x, y, radius, colour]) =>
  glow(x, y, Math.min(radius * 4.5, 330), colour, 0.4) + LIGHTS[kind](x, y, radius, colour);

// A battle backdrop. The boss stands in the middle, so landmarks keep to the sides, and nothing that
// matters lies in the top or bottom 80 units, which a short screen crops.
export function battlefield(name, { sky, land, skyline, light, landmarks, mote, starCount = 90 }) {
  const roll = dice(name);
  const haze = sky.at(-1);
  const tone = (distance) => mix(land, mix(haze, sky.at(-2), 0.6), distance);
  const ridge = (base, rise, distance, kind = skyline) =>
    range(SKYLINES[kind](roll), base, rise, 720, tone(distance), mix(tone(distance), haze, distance * 0.7));
  const stones = times(26, () => {
    const y = 560 + roll() * 150;
    return `<path transform="translate(${roll() * WIDTH} ${y}) scale(${(y - 520) / 130 * (0.4 + roll())})"
      d="M-16 0L-9-8 3-10 12-5 17 0Z" fill="${mix(land, INK, 0.55)}" opacity=".7"/>`;
  });
  return picture(WIDTH, 720,
    band(0, 480, sky) + stars(starCount, 400, roll) + heavenly(light) + clouds(190, 200, haze, roll) +
    ridge(450, 150, 0.62) + ridge(495, 105, 0.38) +
    landmarks.map(([figure, x, size]) =>
      place(x, 546 - size * 0.44, size, silhouette(figure, tone(0.08)), { flip: x > WIDTH / 2 })).join('') +
    range(SKYLINES.hills(roll), 545, 42, 720, tone(0.1), land) +
    glow(375, 566, 300, haze, 0.36, 46) + stones +
    band(570, 150, [[INK, 0], [INK, 0.7], INK]) + motes(34, 200, 400, mote, roll));
}

// The start-up screen: a beacon on a far crag, under a sky left empty for the emblem and the title.
export function launch() {
  const roll = dice('launch');
  const [haze, land, fire] = ['#c8502e', '#16101f', '#ff8a2a'];
  const ridge = (base, rise, distance) =>
    range(SKYLINES.peaks(roll), base, rise, 1624, mix(land, '#5a2445', distance), mix(land, haze, distance * 0.7));
  return picture(WIDTH, 1624,
    band(0, 1200, ['#0c0918', '#150e28', '#1f1236', '#30173f', '#5a2445', haze]) + stars(220, 1000, roll) +
    heavenly(['crescent', 620, 190, 38, '#d8c0ff']) + clouds(900, 180, haze, roll) +
    ridge(1170, 150, 0.75) + ridge(1220, 120, 0.45) + range(SKYLINES.hills(roll), 1300, 90, 1624, land, land) +
    glow(612, 1012, 170, fire, 0.6) +
    `<path fill="${land}" d="M370 1310L490 1215 520 1204 556 1150 590 1140 596 1056 586 1046V1022H597V1030H607V1022H617
       V1030H627V1022H638V1046L628 1056 634 1138 680 1146 712 1190 750 1200V1310Z"/>
     <path fill="#ffd766" d="M607 1086V1074Q612 1064 617 1074V1086Z"/>` +
    linear([fire, '#fff0b0'], (fill) =>
      `<path fill="${fill}" d="M614 968C618 988 632 994 628 1010Q624 1022 612 1022C590 1020 594 1000 601 992L604 1000Q602 982 614 968Z"/>`) +
    [[36, 190], [120, 130], [186, 90]].map(([x, size]) =>
      place(x, 1290 - size * 0.45, size, silhouette('pine-tree', land))).join('') +
    motes(46, 880, 420, fire, roll) + motes(14, 200, 700, fire, roll));
}
