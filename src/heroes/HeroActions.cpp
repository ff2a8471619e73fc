/*
 * Carries out what the player can do to the party: sort, level up, dismiss, promote and rename.
 * LevelUp, Fire, Promote and Rename repeat their own check before they change anything, so a
 * caller need not have asked first, and a refusal comes back as an Outcome with or without a text.
 * Where there is a price, it is taken after the last check and before the change. The changes land
 * in the shared hero, user and bag models, and a notice, where one is sent, goes out last.
 */
#include "heroes/HeroActions.h"

#include "core/Dispatcher.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"

namespace HeroActions {
namespace {

using Define::HeroQualify;
using Define::NoticeType;
using Define::UpgradeBtnType;

/// By UpgradeBtnType, up to MAX.
constexpr int32_t LevelsOfStep[] = {1, 10, 100, 1000};

// Dereferences what GetHero returns without a test, so callers must have found the hero in the
// group first.
Hero& Member(int32_t heroID) {
    return *Global::heroModel->GetHero(heroID);
}

Outcome CanEdit(int32_t heroID, std::string refusalOfLead = {}) {
    if (IsEditable(heroID))
        return Outcome::Ok();
    return Outcome::Refused(heroID == Define::LeadHeroID ? std::move(refusalOfLead) : "");
}

/// The most levels whose price stays below the gold.
int32_t MostLevels(int64_t level, const BigInt& gold) {
    // Halving search: `affordable` is 0 or a count found payable, and `tooMany` is out of reach,
    // which holds only if the price rises with the count. With a maximum of 7 and gold for 5
    // levels it tries 4, 6 and 5 and returns 5.
    int32_t affordable = 0;
    for (int32_t tooMany = Define::MaxUpgradeLevel + 1; tooMany - affordable > 1;) {
        const int32_t times = (affordable + tooMany) / 2;
        (Util::QueryUpgradeNeedMoney(level, times) < gold ? affordable : tooMany) = times;
    }
    return affordable;
}

} // namespace

void SortParty(Define::HeroOrderType type) {
    Global::userModel->fightHeroOrder = type;
    Util::SortHero(Global::heroModel->heroList, type);
    Dispatcher::Instance().BroadEvent(NoticeType::HeroSort);
}

UpgradeQuote CalcMuiltyUpgradeCost(int64_t level) {
    const UserModel& user = *Global::userModel;
    const int32_t times = user.upgradeBtnType == UpgradeBtnType::MAX
                              ? MostLevels(level, user.money2)
                              : ClampedAt(LevelsOfStep, static_cast<int>(user.upgradeBtnType));
    return {.times = times, .cost = Util::QueryUpgradeNeedMoney(level, times)};
}

void NextUpgradeStep(const std::vector<UpgradeBtnType>& steps) {
    UpgradeBtnType& step = Global::userModel->upgradeBtnType;
    const auto place = std::ranges::find(steps, step) - steps.begin();
    // The last step, or one that is not in the list, leads to the first: with three steps, place 2
    // fails 3 < 3 and wraps. The list must not be empty.
    step = place + 1 < std::ssize(steps) ? steps[place + 1] : steps.front();
    Dispatcher::Instance().BroadEvent(NoticeType::HeroFlush);
}

Outcome CanLevelUp(int32_t heroID) {
    if (!Util::IsInGroupHero(heroID))
        return Outcome::Refused();
    const BigInt cost = CalcMuiltyUpgradeCost(Member(heroID).level).cost;
    // Under MAX the quote may be for 0 levels; a price of 0 or less is refused without a text.
    if (cost <= 0)
        return Outcome::Refused();
    return Global::userModel->money2 < cost ? Outcome::Refused("金币不足") : Outcome::Ok();
}

Outcome LevelUp(int32_t heroID) {
    if (Outcome check = CanLevelUp(heroID); !check)
        return check;
    // Quoted before the gold goes, since under MAX the number of levels depends on the gold at
    // hand.
    const auto [times, cost] = CalcMuiltyUpgradeCost(Member(heroID).level);
    Global::userModel->addMoney(-cost, false);
    Hero& hero = Member(heroID);
    const Decimal before = hero.rawAttack();
    hero.upgrade(times);
    Dispatcher::Instance().BroadEvent(NoticeType::HeroUpgrade,
                                      Define::HeroUpgradeInfo{.heroID = heroID,
                                                              .increceAttack = hero.rawAttack() - before,
                                                              .level = hero.level});
    return Outcome::Ok();
}

bool IsEditable(int32_t heroID) {
    return heroID != Define::LeadHeroID && Util::IsInGroupHero(heroID);
}

Outcome Fire(int32_t heroID) {
    if (Outcome check = CanEdit(heroID); !check)
        return check;
    // A copy, as listeners get the hero after it has left the model.
    const Hero fired = Member(heroID);
    Global::heroModel->RemoveHero(heroID);
    Dispatcher::Instance().BroadEvent(NoticeType::FireHero, fired);
    return Outcome::Ok();
}

Outcome CanPromote(int32_t heroID) {
    if (Outcome check = CanEdit(heroID); !check)
        return check;
    const Hero& hero = Member(heroID);
    // Tested before the tables are read, as at() throws for a quality that has no entry.
    if (hero.qualify == HeroQualify::Leader)
        return Outcome::Refused("对不起,当前佣兵品质已经达到最高级");
    if (const int round = Define::heroQualifyNeedRound.at(hero.qualify); Global::userModel->round < round)
        return Outcome::Refused(fmt::format("对不起,要达到幻境{}才能升阶到下一级", round));
    if (const int level = Define::heroQualifyNeedLevel.at(hero.qualify); hero.level < level)
        return Outcome::Refused(
            fmt::format("对不起,等级达到{}级才可以提升到下一阶", Util::ToChinaNumber(level)));
    return Outcome::Ok();
}

Outcome Promote(int32_t heroID, HeroQualify from) {
    if (Outcome check = CanPromote(heroID); !check)
        return check;
    // A repeated request after a success no longer matches `from`, so it is not charged for the
    // next step up.
    if (Member(heroID).qualify != from)
        return Outcome::Refused();
    const Decimal cost = Define::heroQualifyNeedDiamond.at(from);
    if (!Global::userModel->IsDiamondEnough(cost))
        return Outcome::Refused("对不起,钻石不足");
    Global::userModel->addDiamond(-cost);

    Hero& hero = Member(heroID);
    hero.qualify = NextQuality(from);
    for (SkillModelItem& skill : hero.heroSkills)
        skill.maxLevel = SaturatingAdd(skill.maxLevel, 1);
    const auto skillCount = static_cast<int32_t>(hero.heroSkills.size());
    // The skills have just had one point each, and the rest of the table's number is drawn. With 3
    // skills and an entry of 5, 2 points are left; with no entry the result is -3 and
    // RaiseRandomCaps does nothing.
    hero.RaiseRandomCaps(ValueOrZero(Define::heroQualifySkillPoint, skillCount) - skillCount);
    return Outcome::Ok();
}

HeroQualify NextQuality(HeroQualify quality) {
    return static_cast<HeroQualify>(static_cast<int32_t>(quality) + 1);
}

Outcome CanRename(int32_t heroID) {
    return CanEdit(heroID, "主角暂不支持改名");
}

Outcome Rename(int32_t heroID, std::string name) {
    if (Outcome check = CanRename(heroID); !check)
        return check;
    if (name.empty())
        return Outcome::Refused("名字不能为空");
    if (!Global::bagModel->ResIsEnough(Define::ResourceType::GaiMingKa, 1))
        return Outcome::Refused("改名卡不足");
    // Taken only once the name and the stock have passed, so a refused rename costs no card.
    Global::bagModel->AddResource(Define::ResourceType::GaiMingKa, -1);
    Member(heroID).name = std::move(name);
    Dispatcher::Instance().BroadEvent(NoticeType::FlushHeroItem, Member(heroID));
    return Outcome::Ok("改名成功");
}

Outcome CanRenumber(int32_t heroID) {
    return CanEdit(heroID, "主角暂不支持修改编号");
}

} // namespace HeroActions
