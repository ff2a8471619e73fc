-- The equipment catalogue.
--
-- With the frontier at boss p, a search finds weapons of level 4p to 4p + 5 and other items of level
-- 4p to 4p + 10. A weapon every 3 levels and another item every 5 leave at least two of each slot
-- in every band. The boss list shows all rows of a band as that boss's drops, so whatever a search
-- cannot find lies above level 114, where the last band ends.

-- Weapons. Row 1 is the starter weapon.
INSERT INTO Equipment (id, level, name, imgName, type, isFind) VALUES
    (  1,   1, '生锈短剑', 'RustySword', 1, 1),
    (  2,   4, '橡木棒', 'OakClub', 1, 1),
    (  3,   7, '燧石斧', 'FlintAxe', 1, 1),
    (  4,  10, '猎人短弓', 'HunterBow', 1, 1),
    (  5,  13, '青铜匕首', 'BronzeDagger', 1, 1),
    (  6,  16, '青铜短剑', 'BronzeSword', 1, 1),
    (  7,  19, '青铜长矛', 'BronzeSpear', 1, 1),
    (  8,  22, '黑铁战斧', 'IronAxe', 1, 1),
    (  9,  25, '黑铁钉锤', 'IronMace', 1, 1),
    ( 10,  28, '黑铁重弩', 'IronCrossbow', 1, 1),
    ( 11,  31, '精钢阔剑', 'SteelSword', 1, 1),
    ( 12,  34, '精钢长戟', 'SteelHalberd', 1, 1),
    ( 13,  37, '精钢战锤', 'SteelHammer', 1, 1),
    ( 14,  40, '秘银太刀', 'MithrilKatana', 1, 1),
    ( 15,  43, '秘银月刃', 'MithrilCrescent', 1, 1),
    ( 16,  46, '秘银符文剑', 'MithrilRuneSword', 1, 1),
    ( 17,  49, '翡翠法杖', 'JadeStaff', 1, 1),
    ( 18,  52, '碧玉蛇刃', 'JadeFang', 1, 1),
    ( 19,  55, '青龙偃月刀', 'JadeGlaive', 1, 1),
    ( 20,  58, '寒冰之矛', 'FrostSpear', 1, 1),
    ( 21,  61, '霜魄晶剑', 'FrostSword', 1, 1),
    ( 22,  64, '凛冬权杖', 'FrostWand', 1, 1),
    ( 23,  67, '烈焰战斧', 'FlameAxe', 1, 1),
    ( 24,  70, '焚天三叉戟', 'FlameTrident', 1, 1),
    ( 25,  73, '炎魔之刃', 'FlameBlade', 1, 1),
    ( 26,  76, '惊雷神弓', 'StormBow', 1, 1),
    ( 27,  79, '雷霆之锤', 'StormHammer', 1, 1),
    ( 28,  82, '九霄雷光剑', 'StormSword', 1, 1),
    ( 29,  85, '噬魂骨杖', 'ShadowStaff', 1, 1),
    ( 30,  88, '幽冥蝠翼刃', 'ShadowBlade', 1, 1),
    ( 31,  91, '死神之镰', 'ShadowScythe', 1, 1),
    ( 32,  94, '圣辉羽翼剑', 'HolySword', 1, 1),
    ( 33,  97, '烈阳神枪', 'HolySpear', 1, 1),
    ( 34, 100, '天穹审判杖', 'HolyScepter', 1, 1),
    ( 35, 103, '星陨裂空斧', 'StarAxe', 1, 1),
    ( 36, 106, '万象星河剑', 'StarSword', 1, 1),
    ( 37, 109, '太虚诛神戟', 'StarHalberd', 1, 1);

-- Armour.
INSERT INTO Equipment (id, level, name, imgName, type, isFind) VALUES
    (101,   5, '粗布衣', 'ClothShirt', 2, 1),
    (102,  10, '兽皮袄', 'FurShirt', 2, 1),
    (103,  15, '硬皮背心', 'LeatherVest', 2, 1),
    (104,  20, '青铜胸甲', 'BronzePlate', 2, 1),
    (105,  25, '黑铁锁甲', 'IronMail', 2, 1),
    (106,  30, '黑铁札甲', 'IronLamellar', 2, 1),
    (107,  35, '精钢鳞甲', 'SteelScales', 2, 1),
    (108,  40, '精钢板甲', 'SteelPlate', 2, 1),
    (109,  45, '秘银链甲', 'MithrilMail', 2, 1),
    (110,  50, '秘银战铠', 'MithrilPlate', 2, 1),
    (111,  55, '翡翠法袍', 'JadeRobe', 2, 1),
    (112,  60, '碧玉龙鳞甲', 'JadeScales', 2, 1),
    (113,  65, '寒冰护甲', 'FrostArmor', 2, 1),
    (114,  70, '烈焰披风', 'FlameCape', 2, 1),
    (115,  75, '炎魔重铠', 'FlamePlate', 2, 1),
    (116,  80, '雷霆战甲', 'StormArmor', 2, 1),
    (117,  85, '幽冥斗篷', 'ShadowCloak', 2, 1),
    (118,  90, '暗夜君王袍', 'ShadowMantle', 2, 1),
    (119,  95, '圣辉羽衣', 'HolyCloak', 2, 1),
    (120, 100, '烈阳神铠', 'HolyPlate', 2, 1),
    (121, 105, '星陨不灭甲', 'StarArmor', 2, 1),
    (122, 110, '万象星河铠', 'StarPlate', 2, 1);

-- Boots.
INSERT INTO Equipment (id, level, name, imgName, type, isFind) VALUES
    (201,   5, '草鞋', 'StrawSandals', 3, 1),
    (202,  10, '兽皮靴', 'FurBoots', 3, 1),
    (203,  15, '硬皮长靴', 'LeatherBoots', 3, 1),
    (204,  20, '青铜护胫', 'BronzeGreaves', 3, 1),
    (205,  25, '黑铁钉靴', 'IronBoots', 3, 1),
    (206,  30, '黑铁重靴', 'IronSabatons', 3, 1),
    (207,  35, '精钢马靴', 'SteelBoots', 3, 1),
    (208,  40, '精钢胫甲', 'SteelGreaves', 3, 1),
    (209,  45, '秘银轻靴', 'MithrilBoots', 3, 1),
    (210,  50, '秘银战靴', 'MithrilSabatons', 3, 1),
    (211,  55, '翡翠云履', 'JadeShoes', 3, 1),
    (212,  60, '碧玉追风靴', 'JadeBoots', 3, 1),
    (213,  65, '寒冰踏雪靴', 'FrostBoots', 3, 1),
    (214,  70, '烈焰行靴', 'FlameBoots', 3, 1),
    (215,  75, '炎魔践踏者', 'FlameStompers', 3, 1),
    (216,  80, '雷霆疾行靴', 'StormBoots', 3, 1),
    (217,  85, '幽冥无影靴', 'ShadowBoots', 3, 1),
    (218,  90, '暗夜君王靴', 'ShadowGreaves', 3, 1),
    (219,  95, '圣辉羽靴', 'HolyBoots', 3, 1),
    (220, 100, '烈阳逐日靴', 'HolySabatons', 3, 1),
    (221, 105, '星陨凌虚靴', 'StarBoots', 3, 1),
    (222, 110, '万象星河履', 'StarGreaves', 3, 1);

-- Rings.
INSERT INTO Equipment (id, level, name, imgName, type, isFind) VALUES
    (301,   5, '木指环', 'WoodRing', 4, 1),
    (302,  10, '兽骨戒', 'BoneRing', 4, 1),
    (303,  15, '铜丝连环戒', 'CopperRings', 4, 1),
    (304,  20, '青铜扳指', 'BronzeRing', 4, 1),
    (305,  25, '黑铁指环', 'IronRing', 4, 1),
    (306,  30, '黑铁骷髅戒', 'IronSkullRing', 4, 1),
    (307,  35, '精钢印戒', 'SteelSignet', 4, 1),
    (308,  40, '精钢宝石戒', 'SteelGemRing', 4, 1),
    (309,  45, '秘银旋纹戒', 'MithrilRing', 4, 1),
    (310,  50, '秘银钻戒', 'MithrilDiamondRing', 4, 1),
    (311,  55, '翡翠指环', 'JadeRing', 4, 1),
    (312,  60, '碧玉灵珠戒', 'JadeOrbRing', 4, 1),
    (313,  65, '寒冰之戒', 'FrostRing', 4, 1),
    (314,  70, '烈焰之环', 'FlameRing', 4, 1),
    (315,  75, '炎魔之眼', 'FlameEyeRing', 4, 1),
    (316,  80, '雷霆之戒', 'StormRing', 4, 1),
    (317,  85, '幽冥魂戒', 'ShadowRing', 4, 1),
    (318,  90, '暗夜君王印', 'ShadowSignet', 4, 1),
    (319,  95, '圣辉誓约戒', 'HolyRing', 4, 1),
    (320, 100, '烈阳神戒', 'HolySunRing', 4, 1),
    (321, 105, '星陨轮回戒', 'StarRing', 4, 1),
    (322, 110, '万象星河戒', 'StarOrbRing', 4, 1);

-- Relics, which only crafting makes. Most come out plain, so it takes a wide lead in levels to rival the
-- legendary finds that a party wears by then.
INSERT INTO Equipment (id, level, name, imgName, type, isFind) VALUES
    (401, 160, '屠龙者之怒', 'DragonSword', 1, 0),
    (402, 160, '龙王逆鳞铠', 'DragonArmor', 2, 0),
    (403, 160, '龙翼御风靴', 'DragonBoots', 3, 0),
    (404, 160, '龙魂至尊戒', 'DragonRing', 4, 0),
    (405, 220, '余烬·长夜破晓', 'EmberSword', 1, 0),
    (406, 220, '余烬·不熄之心', 'EmberArmor', 2, 0),
    (407, 220, '余烬·燎原之步', 'EmberBoots', 3, 0),
    (408, 220, '余烬·守望之誓', 'EmberRing', 4, 0);

-- The two sets, which only bosses drop.
INSERT INTO Equipment (id, level, name, imgName, type, isFind, suitID, minRound) VALUES
    (501, 120, '熔岩巨剑', 'LavaSword', 1, 0, 101, 1),
    (502, 120, '熔岩战甲', 'LavaArmor', 2, 0, 101, 1),
    (503, 120, '熔岩战靴', 'LavaBoots', 3, 0, 101, 1),
    (504, 120, '熔岩指环', 'LavaRing', 4, 0, 101, 1),
    (511, 140, '狂怒战斧', 'FuryAxe', 1, 0, 102, 5),
    (512, 140, '狂怒战甲', 'FuryArmor', 2, 0, 102, 5),
    (513, 140, '狂怒战靴', 'FuryBoots', 3, 0, 102, 5),
    (514, 140, '狂怒指环', 'FuryRing', 4, 0, 102, 5);
