/*
 * Carries out the player's changes to party skills: levels, sort numbers, caps and conversions. A
 * SkillSlot is looked up again through heroModel for each use, so a hero who has left leads to a
 * refusal instead of a dangling pointer. Each action makes its checks first, then pays in skill
 * points or stones, changes the skill and has the hero or the whole party worked out anew. The
 * batch conversion shares one search, Convertible, between its count, its price and the change
 * itself.
 */
#include "heroes/SkillActions.h"

#include "core/Dispatcher.h"
#include "core/Global.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/Text.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "heroes/ISkill.h"

#include <fmt/core.h>

SkillModelItem* SkillSlot::Find() const {
    Hero* hero = Global::heroModel->GetHero(heroID);
    // The hero is tested before the index, and an index past the end of the list gives null as
    // well.
    return hero && index < hero->heroSkills.size() ? &hero->heroSkills[index] : nullptr;
}

namespace SkillActions {
namespace {

using Define::SkillID;

constexpr auto CapStone = Define::ResourceType::JiNengShangXianShi;
constexpr auto ConversionStone = Define::ResourceType::JiNengZhuanHuanShi;

/// By a hero's number of skills.
const std::map<size_t, int32_t> singlePoint = {{1, 50}, {2, 30}, {3, 24}, {4, 20}};

/// Of a slot that has been found.
Hero& Owner(SkillSlot slot) {
    // Dereferences without a test, so a caller must first have had a skill from Find or an Ok from
    // CanOperate.
    return *Global::heroModel->GetHero(slot.heroID);
}

int32_t UpgradeCost(const Hero& hero) {
    const auto& costs = Define::SkillUpgradeMuiltiple;
    // Integer division puts ten level sums under one key: 40 to 49 all look up 4. A key that the
    // table lacks takes the cost of the table's last entry.
    const auto cost = costs.find(Saturate<int32_t>(hero.SkillLevelSum() / 10));
    return cost == costs.end() ? costs.rbegin()->second : cost->second;
}

int64_t CapSum(const Hero& hero) {
    int64_t sum = 0;
    for (const SkillModelItem& skill : hero.heroSkills)
        sum += skill.maxLevel;
    return sum;
}

// The pointers lead into the heroes' own skill lists, so use them before a list is resized or
// sorted. Heroes who already have the target skill are passed over, which keeps a conversion from
// giving them it twice.
std::vector<SkillModelItem*> Convertible(SkillID from, SkillID to) {
    std::vector<SkillModelItem*> found;
    for (Hero& hero : Global::heroModel->heroList) {
        for (SkillModelItem& skill : hero.heroSkills) {
            if (skill.id == static_cast<int32_t>(from) && !hero.GetSkill(to))
                found.push_back(&skill);
        }
    }
    return found;
}

} // namespace

bool OffersUpgrade(SkillSlot slot) {
    const SkillModelItem* skill = slot.Find();
    return skill && skill->level < skill->maxLevel && Owner(slot).skillPoint > 0;
}

Outcome Upgrade(SkillSlot slot) {
    SkillModelItem* skill = slot.Find();
    if (!skill)
        return Outcome::Refused();
    if (skill->level >= skill->maxLevel)
        return Outcome::Refused("已经达到技能上限");
    Hero& hero = Owner(slot);
    // The cost must be read before the level goes up, because the level is part of the sum that
    // sets it.
    const int32_t cost = UpgradeCost(hero);
    if (hero.skillPoint < cost)
        return Outcome::Refused(fmt::format("需要{}技能点,当前技能点数不够", cost));
    hero.skillPoint -= cost;
    ++skill->level;
    // Runs after the increment, so the skill's own Upgrade sees the new level.
    SkillOf(*skill).Upgrade(*skill);
    Global::heroModel->RecalculateHeroes();
    return Outcome::Ok();
}

Outcome Renumber(SkillSlot slot, std::string_view typed) {
    SkillModelItem* skill = slot.Find();
    if (!skill)
        return Outcome::Refused();
    const std::optional<int32_t> order = Text::ParseInt32(typed);
    if (!order)
        return Outcome::Refused("对不起,输入的参数错误");
    skill->order = *order;
    // Sorting can move the skills, after which both the pointer and slot.index may mean another
    // one. From here on just the hero's id is used.
    Owner(slot).SortSkills();
    Owner(slot).Recalculate();
    // HeroInfoDialog answers by rebuilding its skill rows, whose slots hold places in the list,
    // and HeroView by redrawing its icons.
    Dispatcher::Instance().BroadEvent(Define::NoticeType::FlushSkill);
    return Outcome::Ok("修改成功");
}

Outcome CanOperate(SkillSlot slot) {
    if (!slot.Find())
        return Outcome::Refused();
    if (Owner(slot).IsLead())
        return Outcome::Refused("对不起主角不能操作技能");
    return Owner(slot).qualify == Define::HeroQualify::Leader ? Outcome::Ok() : Outcome::Refused();
}

int32_t CapLimit(const Hero& hero) {
    // Four skills allow 20 each, one skill 50. A count outside the table gives 0, so RaiseCap
    // refuses.
    return ValueOrZero(singlePoint, hero.heroSkills.size());
}

Outcome RaiseCap(SkillSlot slot) {
    if (Outcome check = CanOperate(slot); !check)
        return check;
    const Hero& hero = Owner(slot);
    if (slot.Find()->maxLevel >= CapLimit(hero))
        return Outcome::Refused("对不起,当前技能的点数已经达到上限.");
    // The caps together have a limit too. With two skills it is 30 × 2 = 60, so caps of 25 and 35
    // block the first skill although it is below 30 itself.
    if (CapSum(hero) >= CapLimit(hero) * std::ssize(hero.heroSkills))
        return Outcome::Refused("对不起,此佣兵的佣兵技能点数已经达到上限.");
    if (!Global::bagModel->ResIsEnough(CapStone, 1))
        return Outcome::Refused("对不起,技能上限石不足");
    Global::bagModel->AddResource(CapStone, -1);
    ++slot.Find()->maxLevel;
    return Outcome::Ok("上限提升成功");
}

Outcome Convert(SkillSlot slot, Choice to) {
    if (Outcome check = CanOperate(slot); !check)
        return check;
    if (!to)
        return Outcome::Refused("需要选择一个技能");
    // Refuses the slot's present skill as well as a skill that the hero has in another slot.
    if (Owner(slot).GetSkill(*to))
        return Outcome::Refused("需要选择一个和当前不同的技能");
    if (!Global::bagModel->ResIsEnough(ConversionStone, 1))
        return Outcome::Refused("对不起,技能转换石不足");
    Global::bagModel->AddResource(ConversionStone, -1);
    slot.Find()->id = static_cast<int32_t>(*to);
    Global::heroModel->RebuildBonuses();
    return Outcome::Ok("技能转换成功");
}

int32_t FromSkillCount(SkillID from, SkillID to) {
    return static_cast<int32_t>(Convertible(from, to).size());
}

Outcome CanConvertAll(Choice from, Choice to) {
    if (!from || !to)
        return Outcome::Refused("请先进行选择");
    if (from == to)
        return Outcome::Refused("不能选择相同技能");
    if (FromSkillCount(*from, *to) == 0)
        return Outcome::Refused("佣兵中没有发现所选择的技能");
    return Outcome::Ok();
}

Outcome ConvertAll(Choice from, Choice to) {
    if (Outcome check = CanConvertAll(from, to); !check)
        return check;
    // One stone per skill found: three matches need three stones, and with two nothing is
    // converted.
    const int32_t count = FromSkillCount(*from, *to);
    if (!Global::bagModel->ResIsEnough(ConversionStone, count))
        return Outcome::Refused("转换石不足");
    Global::bagModel->AddResource(ConversionStone, -count);
    // The list is complete before the first id changes, so the changes cannot affect which skills
    // are picked.
    for (SkillModelItem* skill : Convertible(*from, *to))
        skill->id = static_cast<int32_t>(*to);
    Global::heroModel->RebuildBonuses();
    Dispatcher::Instance().BroadEvent(Define::NoticeType::ReflushFightView);
    return Outcome::Ok("修改成功");
}

} // namespace SkillActions
