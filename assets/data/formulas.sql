-- Crafting recipes. The dialog has room for four materials, and each must be findable.

-- Shortcuts: leftovers become an item that searches find only several bosses later. A new player passes the
-- first bosses in minutes, so all but the axe take their materials from the fourth boss on.
INSERT INTO Formula (itemID, meterialID) VALUES
    -- 黑铁战斧 = 燧石斧 + 青铜匕首
    (8, 3), (8, 5),
    -- 秘银太刀 = 黑铁战斧 + 黑铁钉锤
    (14, 8), (14, 9),
    -- 秘银链甲 = 青铜胸甲 + 黑铁锁甲 + 黑铁札甲
    (109, 104), (109, 105), (109, 106),
    -- 秘银轻靴 = 青铜护胫 + 黑铁钉靴 + 黑铁重靴
    (209, 204), (209, 205), (209, 206),
    -- 翡翠指环 = 黑铁骷髅戒 + 精钢印戒
    (311, 306), (311, 307),
    -- 炎魔之刃 = 秘银符文剑 + 翡翠法杖 + 碧玉蛇刃
    (25, 16), (25, 17), (25, 18);

-- The dragon relics, from the finds of the last third of a round.
INSERT INTO Formula (itemID, meterialID) VALUES
    -- 屠龙者之怒 = 九霄雷光剑 + 死神之镰 + 圣辉羽翼剑
    (401, 28), (401, 31), (401, 32),
    -- 龙王逆鳞铠 = 幽冥斗篷 + 暗夜君王袍 + 圣辉羽衣
    (402, 117), (402, 118), (402, 119),
    -- 龙翼御风靴 = 幽冥无影靴 + 暗夜君王靴 + 圣辉羽靴
    (403, 217), (403, 218), (403, 219),
    -- 龙魂至尊戒 = 幽冥魂戒 + 暗夜君王印 + 圣辉誓约戒
    (404, 317), (404, 318), (404, 319);

-- The ember relics, from the finds of its very end.
INSERT INTO Formula (itemID, meterialID) VALUES
    -- 余烬·长夜破晓 = 烈阳神枪 + 天穹审判杖 + 星陨裂空斧 + 万象星河剑
    (405, 33), (405, 34), (405, 35), (405, 36),
    -- 余烬·不熄之心 = 烈阳神铠 + 星陨不灭甲 + 万象星河铠 + 万象星河戒
    (406, 120), (406, 121), (406, 122), (406, 322),
    -- 余烬·燎原之步 = 烈阳逐日靴 + 星陨凌虚靴 + 万象星河履 + 星陨不灭甲
    (407, 220), (407, 221), (407, 222), (407, 121),
    -- 余烬·守望之誓 = 烈阳神戒 + 星陨轮回戒 + 万象星河戒 + 万象星河剑
    (408, 320), (408, 321), (408, 322), (408, 36);
