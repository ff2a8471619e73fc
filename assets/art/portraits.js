// Hero portraits: a Lorelei head on a pair of dressed shoulders.

import { createAvatar } from '@dicebear/core';
import * as lorelei from '@dicebear/lorelei';
import { INK, dice, filtered, glow, linear, mix, picture, radial, rays } from './svg.js';

const numbered = (prefix, n) => prefix + String(n).padStart(2, '0');
const variant = (n) => [numbered('variant', n)];
const bare = (colour) => [colour.slice(1)];

// Lorelei's hair has no outline of its own, and pale hair would melt into the backdrop.
const OUTLINE = `<feGaussianBlur in="SourceAlpha" stdDeviation="4"/>
  <feComponentTransfer result="edge"><feFuncA type="linear" slope="4"/></feComponentTransfer>
  <feComposite in="SourceGraphic" in2="edge"/>`;

// Drawn on the head's grid of 980 units, behind the neck.
function costume(style, cloth, trim) {
  const shape = (d, colour) => linear([mix(colour, '#ffffff', 0.2), mix(colour, INK, 0.35)],
    (fill) => `<path d="${d}" fill="${fill}" stroke="${INK}" stroke-width="10"/>`);
  const bothSides = (body) => `${body}<g transform="matrix(-1 0 0 1 980 0)">${body}</g>`;
  const torso = shape('M110 1100Q120 890 330 830H650Q860 890 870 1100Z', cloth);
  const neckline = shape('M262 850Q330 790 490 790T718 850Q680 985 490 985T262 850Z', trim);
  const pauldron = shape('M60 1100Q50 960 150 930L290 990 270 1100Z', trim) +
    shape('M70 990Q80 830 290 830Q320 900 290 990Q170 950 70 990Z', trim);
  const highCollar = shape('M200 680Q330 720 490 730V900L290 900Q270 780 200 680Z', mix(cloth, INK, 0.25));
  const clasp = `<path d="M500 935l42 42-42 42-42-42Z" fill="#ff5a4a" stroke="${INK}" stroke-width="10"/>`;
  return [
    torso + neckline,
    torso + neckline + bothSides(pauldron),
    bothSides(highCollar) + torso + neckline + clasp,
  ][style];
}

// `look` lists the choices for one sex. Hair, its colour and the backdrop step through lists of
// different lengths, so no two numbers share all three.
export function portrait(number, look) {
  const roll = dice(`${look.name} ${number}`);
  const step = (list) => list[(number - 1) % list.length];
  const pick = (list) => list[Math.floor(roll() * list.length)];
  const chance = (share) => (roll() < share ? 100 : 0);
  const hair = step(look.hairColours);
  const backdrop = step(look.backdrops);
  const head = createAvatar(lorelei, {
    hair: variant(step(look.hair)), hairColor: bare(hair), skinColor: bare(pick(look.skins)),
    head: variant(pick(look.heads)), eyes: variant(pick(look.eyes)), eyebrows: variant(pick(look.eyebrows)),
    nose: variant(pick([1, 2, 3, 4])), mouth: [numbered('happy', pick(look.mouths))], mouthColor: bare(look.lips),
    beard: variant(pick([1, 2])), beardProbability: look.bearded && number % 4 === 0 ? 100 : 0,
    earrings: variant(pick([1, 2, 3])), earringsProbability: chance(look.ornaments), earringsColor: ['ffc83c'],
    hairAccessoriesProbability: chance(look.ornaments / 3), hairAccessoriesColor: ['fff0f4'],
    glassesProbability: 0, frecklesProbability: 0,
  }).toString().replace('<svg ', '<svg width="980" height="980" ');

  return picture(192, 192,
    radial([mix(backdrop, '#ffffff', 0.3), backdrop, mix(backdrop, INK, 0.55)],
      (fill) => `<rect width="192" height="192" fill="${fill}"/>`, 'cy=".42" r=".8"') +
    rays(96, 84, 150, 18, '#ffffff', 0.08) +
    `<g transform="translate(4 -1) scale(.187)">
       ${costume(pick([0, 1, 2]), pick(look.clothes), pick(['#e8b84a', '#c4cede']))}
       ${filtered(OUTLINE, head)}
       ${look.blush ? glow(470, 590, 70, look.blush, 0.5, 45) + glow(700, 580, 36, look.blush, 0.45, 36) : ''}</g>`);
}
