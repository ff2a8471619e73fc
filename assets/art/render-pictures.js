// Usage: node render-pictures.js <assets folder>

import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { Resvg } from '@resvg/resvg-js';
import { PNG } from 'pngjs';
import { RENDER_OPTIONS } from './figures.js';
import { pictures } from './recipes.js';

// resvg compresses for speed and always stores alpha; packing its files again makes the game smaller.
function compact(png) {
  const image = PNG.sync.read(png);
  const opaque = image.data.every((byte, i) => i % 4 !== 3 || byte === 255);
  return PNG.sync.write(image, { colorType: opaque ? 2 : 6, filterType: 4, deflateLevel: 6, deflateStrategy: 0 });
}

const assets = process.argv[2];

// A picture whose recipe is gone must not linger and hide the loss.
for (const folder of ['Texture', 'Materials']) rmSync(join(assets, folder), { recursive: true, force: true });

for (const [path, svg] of pictures) {
  const file = join(assets, `${path}.png`);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, compact(new Resvg(svg, RENDER_OPTIONS).render().asPng()));
}
