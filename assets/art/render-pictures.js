// Usage: node render-pictures.js <assets folder>

import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { Resvg } from '@resvg/resvg-js';
import { RENDER_OPTIONS } from './figures.js';
import { pictures } from './recipes.js';

const assets = process.argv[2];

// A picture whose recipe is gone must not linger and hide the loss.
for (const folder of ['Texture', 'Materials']) rmSync(join(assets, folder), { recursive: true, force: true });

for (const [path, svg] of pictures) {
  const file = join(assets, `${path}.png`);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, new Resvg(svg, RENDER_OPTIONS).render().asPng());
}
