// Every picture of the game: resource path → SVG. Figures are named as in the game-icons set.

import { materials as m, tones as t } from './palettes.js';
import { portrait } from './portraits.js';
import { battlefield, launch } from './scenery.js';
import { appIcon, boss, bullet, flat, frame, glowStrip, icon, item, logo, medal, tile } from './treatments.js';

export const pictures = new Map();

function folder(path, table, treat = (svg) => svg) {
  Object.entries(table).forEach(([name, recipe], index) => pictures.set(path + name, treat(recipe, index, name)));
}

// In fighting order: the aura, then the layers as [figure, tones, placing]. `lit` makes enclosed holes
// shine; `eyes` adds a pair at [x, y, distance from the middle] on the figure's grid.
folder('Texture/Game/Boss/', {
  LieQuan: ['#ff9a3c',
    ['wolf-head', t.bronze, { size: 305, x: 172, lit: true }]],
  KuLouWeiShi: ['#40c8ff',
    ['crossed-swords', t.iron, { size: 305 }],
    ['dread-skull', t.bone, { size: 220, lit: true }]],
  NiuTouZhanShi: ['#ff5a2a',
    ['minotaur', t.orange, { size: 310, eyes: [256, 134, 26] }]],
  LvJuRen: ['#d8f040',
    ['rock-golem', t.green, { size: 300, lit: true }]],
  SouZuZhanShi: ['#ffd040',
    ['crossed-bones', t.bone, { size: 290 }],
    ['goblin-head', t.moss, { size: 270 }]],
  SouZuJingYing: ['#ffa030',
    ['crossed-axes', t.steel, { size: 310, y: 176 }],
    ['orc-head', t.red, { size: 250, y: 205 }]],
  ShiRenJuMo: ['#ff6048',
    ['wood-club', t.wood, { size: 200, x: 238, y: 122, twin: true }],
    ['ogre', t.teal, { size: 250, y: 205 }]],
  ShuangTouLong: ['#c070ff',
    ['bat-wing', t.violet, { size: 150, x: 100, y: 104, twin: true }],
    ['sea-serpent', t.frost, { size: 200, x: 116, y: 228, flip: true }],
    ['sea-serpent', t.flame, { size: 200, x: 244, y: 228 }]],
  TieJiaShouWei: ['#58a8ff',
    ['robot-golem', t.steel, { size: 305, trim: t.bronze }]],
  YuanGuKuiLei: ['#50f0b0',
    ['ice-golem', ['#fff0c4', '#b8a878', '#586844'], { size: 305, lit: true }]],
  YuanGuQiShi: ['#58d8e8',
    ['mounted-knight', t.bronze, { size: 310, trim: t.steel }]],
  MeiHuoMoNv: ['#ff48b0',
    ['bat-wing', t.violet, { size: 150, x: 92, y: 225, turn: -12, twin: true }],
    ['plain-circle', t.obsidian, { size: 180, y: 160 }],
    ['female-vampire', t.rose, { size: 275, y: 190 }]],
  LieYanFengHuang: ['#ff5a1f',
    ['flame', t.red, { size: 270, y: 160 }],
    ['eagle-emblem', t.flame, { size: 300, y: 192, lit: true }]],
  YuanGuJiJia: ['#30f0ff',
    ['megabot', t.iron, { size: 320, trim: t.gold, lit: true }]],
  ShengHuoJiSi: ['#ffa020',
    ['flame', t.flame, { size: 70, x: 58, y: 60, twin: true }],
    ['sun-priest', t.ivory, { size: 280, y: 200, trim: t.flame }]],
  WuMianJuLing: ['#40d8ff',
    ['djinn', t.blue, { size: 320, trim: t.gold }]],
  ShenPanZhe: ['#ffd060',
    ['scales', t.gold, { size: 315, y: 170 }],
    ['executioner-hood', t.blood, { size: 255, y: 208, lit: true }]],
  TianXingZhe: ['#78c8ff',
    ['pegasus', t.mithril, { size: 295, lit: true }]],
  YouAnShiZhe: ['#40f090',
    ['scythe', t.steel, { size: 240, x: 200, y: 135, flip: true }],
    ['haunting', t.night, { size: 290, y: 198, lit: true }]],
  DuoLuoTianShi: ['#e040ff',
    ['feathered-wing', t.night, { size: 140, x: 110, y: 235, turn: -40, twin: true }],
    ['feathered-wing', t.indigo, { size: 170, x: 104, y: 125, twin: true }],
    ['plain-circle', t.obsidian, { size: 62, y: 124 }],
    ['robe', t.ash, { size: 270, y: 205, eyes: [256, 104, 17] }],
    ['crown-of-thorns', t.gold, { size: 76, y: 50, turn: -28 }]],
  MoJunTongLing: ['#ff3828',
    ['crossed-sabres', t.blood, { size: 310 }],
    ['warlord-helmet', t.iron, { size: 270, trim: t.red }]],
  HuiChiNvWang: ['#b868ff',
    ['harpy', t.ash, { size: 315, y: 190, eyes: [256, 218, 14] }],
    ['queen-crown', t.gold, { size: 62, y: 124 }]],
  YuJiaJinLong: ['#28e898',
    ['spiked-dragon-head', t.gold, { size: 290, trim: t.jade, lit: true }]],
  HunDunMoWang: ['#ff38a0',
    ['spiked-tentacle', t.rose, { size: 135, x: 280, y: 255, twin: true }],
    ['suckered-tentacle', t.rose, { size: 150, x: 262, y: 92, turn: 20, twin: true }],
    ['diablo-skull', t.violet, { size: 285, y: 190, lit: true }]],
  WangZuoShouWei: ['#ffb828',
    ['gargoyle', t.stone, { size: 315, trim: t.gold, lit: true }]],
  WeiTaSi: ['#ff2818',
    ['flame', t.flame, { size: 230, y: 134 }],
    ['bat-wing', t.blood, { size: 160, x: 96, y: 250, turn: -14, twin: true }],
    ['daemon-skull', t.obsidian, { size: 280, y: 196, lit: true }],
    ['crown', t.gold, { size: 130, y: 100 }]],
}, (recipe, index) => boss(index / 25, ...recipe));

// Figure and material, by the imgName of assets/data/equipment.sql.
const items = (name, table) => folder(`Texture/Game/Item/${name}/`, table, (recipe) => item(...recipe));

items('Weapon', {
  RustySword: ['broad-dagger', m.rust],
  OakClub: ['wood-club', m.wood],
  FlintAxe: ['stone-axe', m.flint],
  HunterBow: ['pocket-bow', m.wood],
  BronzeDagger: ['plain-dagger', m.bronze],
  BronzeSword: ['gladius', m.bronze],
  BronzeSpear: ['barbed-spear', m.bronze],
  IronAxe: ['battle-axe', m.iron],
  IronMace: ['flanged-mace', m.iron],
  IronCrossbow: ['crossbow', m.iron],
  SteelSword: ['broadsword', m.steel],
  SteelHalberd: ['sharp-halberd', m.steel],
  SteelHammer: ['warhammer', m.steel],
  MithrilKatana: ['katana', m.mithril],
  MithrilCrescent: ['crescent-blade', m.mithril],
  MithrilRuneSword: ['rune-sword', m.mithril],
  JadeStaff: ['wizard-staff', m.jade],
  JadeFang: ['curvy-knife', m.jade],
  JadeGlaive: ['glaive', m.jade],
  FrostSpear: ['spear-hook', m.frost],
  FrostSword: ['shard-sword', m.frost],
  FrostWand: ['crystal-wand', m.frost],
  FlameAxe: ['war-axe', m.flame],
  FlameTrident: ['magic-trident', m.flame],
  FlameBlade: ['energy-sword', m.flame],
  StormBow: ['lightning-bow', m.storm],
  StormHammer: ['thor-hammer', m.storm],
  StormSword: ['zeus-sword', m.storm],
  ShadowStaff: ['skull-staff', m.shadow],
  ShadowBlade: ['bat-blade', m.shadow],
  ShadowScythe: ['scythe', m.shadow],
  HolySword: ['winged-sword', m.holy],
  HolySpear: ['spear-feather', m.holy],
  HolyScepter: ['winged-scepter', m.holy],
  StarAxe: ['magic-axe', m.star],
  StarSword: ['piercing-sword', m.star],
  StarHalberd: ['trident', m.star],
  DragonSword: ['croc-sword', m.dragon],
  EmberSword: ['relic-blade', m.ember],
});

items('Armor', {
  ClothShirt: ['shirt', m.cloth],
  FurShirt: ['fur-shirt', m.wood],
  LeatherVest: ['leather-vest', m.leather],
  BronzePlate: ['armor-vest', m.bronze],
  IronMail: ['chain-mail', m.iron],
  IronLamellar: ['lamellar', m.iron],
  SteelScales: ['scale-mail', m.steel],
  SteelPlate: ['breastplate', m.steel],
  MithrilMail: ['mail-shirt', m.mithril],
  MithrilPlate: ['chest-armor', m.mithril],
  JadeRobe: ['kimono', m.jade],
  JadeScales: ['layered-armor', m.jade],
  FrostArmor: ['abdominal-armor', m.frost],
  FlameCape: ['cape', m.flame],
  FlamePlate: ['shoulder-armor', m.flame],
  StormArmor: ['heart-armor', m.storm],
  ShadowCloak: ['robe', m.shadow],
  ShadowMantle: ['vampire-cape', m.shadow],
  HolyCloak: ['wing-cloak', m.holy],
  HolyPlate: ['cape-armor', m.holy],
  StarArmor: ['leather-armor', m.star],
  StarPlate: ['breastplate', m.star],
  DragonArmor: ['lamellar', m.dragon],
  EmberArmor: ['cape-armor', m.ember],
});

items('Boots', {
  StrawSandals: ['sandal', m.straw],
  FurBoots: ['fur-boot', m.wood],
  LeatherBoots: ['leather-boot', m.leather],
  BronzeGreaves: ['greaves', m.bronze],
  IronBoots: ['steeltoe-boots', m.iron],
  IronSabatons: ['metal-boot', m.iron],
  SteelBoots: ['cowboy-boot', m.steel],
  SteelGreaves: ['leg-armor', m.steel],
  MithrilBoots: ['chelsea-boot', m.mithril],
  MithrilSabatons: ['ski-boot', m.mithril],
  JadeShoes: ['walking-boot', m.jade],
  JadeBoots: ['tabi-boot', m.jade],
  FrostBoots: ['fur-boot', m.frost],
  FlameBoots: ['boots', m.flame],
  FlameStompers: ['boot-stomp', m.flame],
  StormBoots: ['boot-kick', m.storm],
  ShadowBoots: ['leather-boot', m.shadow],
  ShadowGreaves: ['leg-armor', m.shadow],
  HolyBoots: ['wingfoot', m.holy],
  HolySabatons: ['metal-boot', m.holy],
  StarBoots: ['steeltoe-boots', m.star],
  StarGreaves: ['tabi-boot', m.star],
  DragonBoots: ['wingfoot', m.dragon],
  EmberBoots: ['leg-armor', m.ember],
});

items('Ring', {
  WoodRing: ['ring', m.wood],
  BoneRing: ['torc', m.bone],
  CopperRings: ['linked-rings', m.leather],
  BronzeRing: ['power-ring', m.bronze],
  IronRing: ['ring', m.iron],
  IronSkullRing: ['skull-ring', m.iron],
  SteelSignet: ['power-ring', m.steel],
  SteelGemRing: ['diamond-ring', m.steel],
  MithrilRing: ['chakram', m.mithril],
  MithrilDiamondRing: ['big-diamond-ring', m.mithril],
  JadeRing: ['ring', m.jade],
  JadeOrbRing: ['orb-ring', m.jade],
  FrostRing: ['frozen-ring', m.frost],
  FlameRing: ['fire-ring', m.flame],
  FlameEyeRing: ['orb-ring', m.flame],
  StormRing: ['power-ring', m.storm],
  ShadowRing: ['crown-of-thorns', m.shadow],
  ShadowSignet: ['skull-signet', m.shadow],
  HolyRing: ['linked-rings', m.holy],
  HolySunRing: ['diamond-ring', m.holy],
  StarRing: ['ouroboros', m.star],
  StarOrbRing: ['orb-ring', m.star],
  DragonRing: ['ouroboros', m.dragon],
  EmberRing: ['big-diamond-ring', m.ember],
});

items('Suit', {
  LavaSword: ['fragmented-sword', m.lava],
  LavaArmor: ['abdominal-armor', m.lava],
  LavaBoots: ['ski-boot', m.lava],
  LavaRing: ['fire-ring', m.lava],
  FuryAxe: ['sharp-axe', m.fury],
  FuryArmor: ['shoulder-armor', m.fury],
  FuryBoots: ['boot-stomp', m.fury],
  FuryRing: ['skull-signet', m.fury],
});

// The colour tells the family.
const forLead = { badge: 'crown' };
const ofBoss = { rim: '#ff5060' };
folder('Texture/Game/Skill/Skill_', {
  // The lead's own growth.
  1001: ['spell-book', t.indigo],
  1002: ['muscle-up', t.indigo],
  // For the whole team.
  1101: ['rally-the-troops', t.orange],
  1102: ['wingfoot', t.orange],
  1103: ['hunting-horn', t.orange],
  1104: ['battle-gear', t.orange],
  // For the lead.
  1201: ['broadsword', t.blue, forLead],
  1202: ['sprint', t.blue, forLead],
  1203: ['bullseye', t.blue, forLead],
  1204: ['punch-blast', t.blue, forLead],
  // The hero's own fighting.
  1501: ['feather', t.teal],
  1502: ['crossed-swords', t.teal],
  2001: ['deadly-strike', t.teal],
  // Against boss skills.
  1503: ['healing-shield', t.green],
  1504: ['meditation', t.green],
  // Trades.
  1993: ['crystal-ball', t.amber],
  1994: ['anvil-impact', t.amber],
  1995: ['treasure-map', t.amber],
  1996: ['megaphone', t.amber],
  1997: ['magnifying-glass', t.amber],
  1998: ['two-coins', t.amber],
  1999: ['mining', t.amber],
  // Bosses: curses on the heroes, then their own strengths.
  9001: ['shattered-sword', t.violet, ofBoss],
  9002: ['snail', t.violet, ofBoss],
  9003: ['acid', t.violet, ofBoss],
  9004: ['tired-eye', t.violet, ofBoss],
  9005: ['heart-plus', t.blood, ofBoss],
  9006: ['charging-bull', t.blood, ofBoss],
  9007: ['sands-of-time', t.night, ofBoss],
  9008: ['dodging', t.night, ofBoss],
  9009: ['magic-shield', t.night, ofBoss],
}, (recipe) => tile(...recipe));

// The blessings of war, strength, luck, wealth and time.
folder('Texture/Game/ShenDian/', {
  Paladinskill_10: ['spartan-helmet', t.red],
  Paladinskill_18: ['thor-fist', t.orange],
  Warriorskill_43: ['shamrock', t.green],
  Assassinskill_26: ['gold-stack', t.amber],
  Assassinskill_17: ['time-trap', t.blue],
}, (recipe) => tile(...recipe, { rim: '#ffe9a0' }));

// Numbers are Lorelei's variants.
const skins = ['#ffe3cc', '#fcd7b8', '#f5c9a2', '#ffe9da', '#e2ab80'];
const male = {
  name: 'male', count: 38, bearded: true, ornaments: 0, lips: '#40201c', skins,
  hair: [12, 4, 8, 3, 6, 20, 2, 47, 7, 9, 43, 1, 27, 22, 11, 39, 44],
  hairColours: ['#34284e', '#7a3c22', '#b8b8d0', '#2a2630', '#d8a03c', '#a83028', '#2c4a80'],
  backdrops: ['#5a7cc0', '#3c9490', '#7a70b8', '#5a9460', '#4a8cb8', '#74849c'],
  clothes: ['#324a86', '#7a2c34', '#2e6250', '#4a4658', '#6a4830'],
  heads: [1, 2, 3, 4], eyes: [2, 4, 6, 10, 12, 14, 18, 20], eyebrows: [3, 10, 13, 12], mouths: [1, 2, 4, 5],
};
const female = {
  name: 'female', count: 36, ornaments: 0.8, lips: '#c02c48', blush: '#ff6a80', skins: skins.slice(0, 4),
  hair: [13, 15, 35, 14, 21, 42, 23, 40, 16, 26, 24, 45, 19, 41, 31, 32, 18],
  hairColours: ['#8e3428', '#2e2440', '#e8b040', '#5a3426', '#d4ccf0', '#6a40a8', '#2c6a80'],
  backdrops: ['#c86c98', '#e08c68', '#a874c8', '#d8707c', '#c8745c'],
  clothes: ['#b02c50', '#6a3ca0', '#2c8480', '#f0e6dc', '#3858b0'],
  heads: [1, 2], eyes: [2, 4, 21, 23, 24, 20], eyebrows: [2, 5, 7, 9], mouths: [1, 2, 3, 18],
};
for (const look of [male, female]) {
  for (let n = 1; n <= look.count; n++) {
    pictures.set(`Texture/Game/avataricons/${look.name}/${look.name[0]}_${n}`, portrait(n, look));
  }
}

// One for every five rounds. The sky runs from the top to the horizon; a light is [kind, x, y, radius,
// colour] and a landmark [figure, x, size].
folder('Texture/Background/', {
  b0: { // Dusk in the borderlands.
    sky: ['#1a1030', '#341a4c', '#6e2c5c', '#e8743c'], land: '#1e1228', skyline: 'peaks', mote: '#ff9a3c',
    light: ['sun', 170, 345, 52, '#ffb050'],
    landmarks: [['pine-tree', 30, 190], ['pine-tree', 120, 120], ['watchtower', 640, 170], ['pine-tree', 730, 140]],
  },
  b1: { // A forest of fireflies.
    sky: ['#06141e', '#0a2834', '#14504e', '#48a078'], land: '#081a1c', skyline: 'hills', mote: '#c8ff60',
    light: ['moon', 590, 230, 48, '#d0ffe0'],
    landmarks: [['willow-tree', 70, 270], ['pine-tree', 195, 110], ['pine-tree', 590, 150], ['pine-tree', 700, 260]],
  },
  b2: { // The desert tombs.
    sky: ['#2a1830', '#643038', '#b05c38', '#f0b058'], land: '#34191a', skyline: 'hills', mote: '#ffd890', starCount: 20,
    light: ['sun', 570, 320, 76, '#ffd070'],
    landmarks: [['mayan-pyramid', 90, 210], ['obelisk', 620, 150], ['palm-tree', 710, 180]],
  },
  b3: { // The frozen north.
    sky: ['#060c24', '#0e2048', '#24508a', '#8cc4e8'], land: '#14244a', skyline: 'peaks', mote: '#e0f4ff', starCount: 160,
    light: ['aurora', 375, 250, 130, '#40f0b8'],
    landmarks: [['pine-tree', 40, 170], ['pine-tree', 130, 110], ['crystal-growth', 680, 170]],
  },
  b4: { // The burning mountains.
    sky: ['#160810', '#380e16', '#781c18', '#f05a1c'], land: '#1a0a0e', skyline: 'peaks', mote: '#ff7a20', starCount: 0,
    light: ['sun', 600, 300, 40, '#ff6a30'],
    landmarks: [['volcano-cone', 100, 380], ['dead-wood', 680, 180]],
  },
  b5: { // The graveyard marsh.
    sky: ['#10101c', '#202434', '#3c4c40', '#8ca458'], land: '#12161a', skyline: 'hills', mote: '#90ffb0', starCount: 40,
    light: ['moon', 160, 260, 64, '#e8f0b0'],
    landmarks: [['dead-wood', 60, 240], ['tombstone', 180, 70], ['hasty-grave', 580, 70], ['church', 700, 200]],
  },
  b6: { // The crystal vale.
    sky: ['#100828', '#281060', '#5828a0', '#d070e0'], land: '#180e34', skyline: 'spires', mote: '#80e8ff', starCount: 170,
    light: ['crescent', 600, 210, 50, '#e0c0ff'],
    landmarks: [['crystal-cluster', 70, 200], ['crystal-growth', 690, 220]],
  },
  b7: { // Temples above the clouds.
    sky: ['#182450', '#38488c', '#9070a8', '#ffc8a0'], land: '#28244c', skyline: 'spires', mote: '#fff0c0', starCount: 30,
    light: ['sun', 190, 300, 56, '#ffe8b0'],
    landmarks: [['bamboo', 50, 200], ['pagoda', 665, 230]],
  },
  b8: { // The drowned city.
    sky: ['#04101c', '#06243c', '#0a4868', '#28a8b8'], land: '#061622', skyline: 'peaks', mote: '#70f0ff',
    light: ['crescent', 150, 220, 44, '#b0f0ff'],
    landmarks: [['ancient-columns', 80, 200], ['ancient-ruins', 670, 210]],
  },
  b9: { // The fortress under the blood moon.
    sky: ['#100610', '#280a20', '#581030', '#b82848'], land: '#140812', skyline: 'spires', mote: '#ff4060',
    light: ['moon', 570, 270, 92, '#f04848'],
    landmarks: [['castle-ruins', 80, 210], ['white-tower', 620, 130], ['stone-tower', 710, 200]],
  },
  b10: { // The edge of the stars.
    sky: ['#04040e', '#0e0c30', '#201c68', '#5060e0'], land: '#0a0a20', skyline: 'hills', mote: '#b0a0ff', starCount: 320,
    light: ['aurora', 375, 270, 150, '#c060ff'],
    landmarks: [['dolmen', 80, 160], ['menhir', 610, 100], ['obelisk', 690, 220]],
  },
  b11: { // The throne under the black sun.
    sky: ['#08060a', '#1c1014', '#4c2814', '#d08c28'], land: '#100a0c', skyline: 'spires', mote: '#ffc040',
    light: ['eclipse', 160, 250, 62, '#ffb030'],
    landmarks: [['spears', 60, 150], ['elven-castle', 660, 260]],
  },
}, (recipe, index, name) => battlefield(name, recipe));
pictures.set('Texture/Background/Launch', launch());

const emptySlot = (figure) => flat(figure, '#544870', 100);
folder('Texture/Common/', {
  AppIcon: appIcon(t.gold),
  Logo: logo(t.gold),
  Bullet: bullet('#ff7a24'),

  Gold: icon('two-coins', t.gold),
  Diamond: icon('cut-diamond', t.frost),
  QiangHuaShi: icon('crystal-growth', t.violet),
  TaiTanShi: icon('rune-stone', t.teal, { core: '#ffffff', aura: '#00c8ff' }),
  JiNengShangXianShi: icon('fire-gem', t.flame, { aura: '#ff9a20' }),
  JiNengZhuanHuanShi: icon('emerald', t.jade, { aura: '#20c888' }),
  ZhaoJiLing: icon('ticket', t.orange, { trim: t.gold }),
  GaiMingKa: icon('scroll-quill', t.cream, { trim: t.blue }),
  autoPress: icon('spinning-sword', t.steel, { trim: t.frost, aura: '#3c8cff' }),
  doubleAttack: icon('crossed-swords', t.flame, { trim: t.gold, aura: '#ff3820' }),

  Loot_100: icon('chest', t.wood, { trim: t.iron }),
  Loot_101: icon('locked-chest', t.steel, { trim: t.blue }),
  Loot_102: icon('locked-chest', t.gold, { trim: t.red, aura: '#ffb020' }),
  Loot_103: icon('open-treasure-chest', t.violet, { trim: t.gold, aura: '#e070ff' }),
  medal_1: medal(1, t.gold, t.red),
  medal_2: medal(2, t.steel, t.blue),
  medal_3: medal(3, t.bronze, t.green),
  Hero_icon_frame: frame(t.ash, 0),
  Hero_icon_frame_2: frame(t.jade, 1, '#60d0ff'),
  Hero_icon_frame_3: frame(t.gold, 2, '#ff3848'),

  // The lock button shows what pressing it would do.
  lock_red: icon('padlock', t.red),
  unlock: icon('padlock-open', t.gold),
  PropUp: icon('sign-arrow', t.green),
  PropDown: icon('sign-arrow', t.red, { turn: 180 }),
  ArrowLeft: icon('sign-chevron', t.cream, { flip: true }),
  ArrowRight: icon('sign-chevron', t.cream),
  ArrowDown: icon('sign-chevron', t.cream, { turn: 90 }),
  Check: icon('sign-check', t.green),
  Close: icon('sign-close', t.cream),
  Edit: icon('pencil', t.cream),
  Help: icon('help', t.cream),
  Order: icon('sign-tag', t.indigo, { size: 124 }),
  Search: icon('magnifying-glass', t.cream),
  Setting: icon('cog', t.cream),
  Video: icon('sign-video', t.rose, { core: '#ffffff' }),
  Star: flat('sign-star', '#ffffff', 124),
  Slot_1: emptySlot('broadsword'),
  Slot_2: emptySlot('breastplate'),
  Slot_3: emptySlot('leather-boot'),
  Slot_4: emptySlot('diamond-ring'),
});

const icons = (name, table) => folder(`Texture/${name}/`, table, (recipe) => icon(...recipe));

icons('Tab', {
  Fight: ['crossed-swords', t.steel, { trim: t.gold }],
  Recruit: ['beer-stein', t.gold, { trim: t.cream }],
  Bag: ['knapsack', t.leather, { trim: t.gold }],
  Shop: ['shop', t.cream, { trim: t.red }],
  Menu: ['sign-menu', t.indigo],
});

icons('Side', {
  Assist: ['bugle-call', t.orange, { trim: t.gold }],
  Mail: ['sign-mail', t.cream],
  ShenDian: ['greek-temple', t.mithril],
  Rank: ['laurels-trophy', t.gold],
  Title: ['imperial-crown', t.gold, { trim: t.red }],
});

icons('Menu', {
  Qiandao: ['calendar', t.cream, { trim: t.red }],
  Rank: ['trophy-cup', t.gold],
  Gonggao: ['scroll-unfurled', t.straw],
  BossTujian: ['daemon-skull', t.red],
  ZhuangbeiTujian: ['swords-emblem', t.blue, { trim: t.steel }],
  Shuoming: ['open-book', t.cream],
  FuliDuihuan: ['present', t.red, { trim: t.gold }],
  Thanks: ['heart-wings', t.rose],
  Setting: ['cog', t.steel],
  Resolution: ['resize', t.teal],
  HaoPing: ['thumb-up', t.gold],
  Update: ['upgrade', t.green],
  CloudSave: ['cloud-upload', t.frost],
});

icons('Guide', { Hand: ['pointing', t.cream, { turn: 180 }] });

folder('Materials/Distortion', { Blue: '#2c9cff', Red: '#ff3830', Green: '#30d860' }, (colour) => glowStrip(colour));
