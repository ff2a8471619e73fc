/*
 * Turns hits into floating texts and passes them to the sink. Add either shows a hit at once or
 * gathers it in attackStore, one sum per hero, until the sum has enough hits or is old enough.
 * Both ways end in addHurtText, which drops hits of heroes without a float point and damage below
 * the player's threshold, then lets Describe word the rest. ReloadFloatPoint has to run before
 * heroes' own hits can show.
 */
#include "battle/HurtTexts.h"

#include "battle/Debuf.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "heroes/HeroModel.h"
#include "heroes/ISkill.h"
#include "platform/Markup.h"

namespace {

using Define::AttackSubType;
using Define::AttackType;
using Tone = HurtText::Tone;

constexpr int32_t MaxHitsInSum = 20;
constexpr float MaxSumSeconds = 1;

/// Burns and the assist character's bullets, also those that missed, show on the boss and are never summed.
bool ShowsOnBoss(const Define::AttackInfo& hit) {
    return hit.type == AttackType::Debuf || hit.hero == 0;
}

bool IsTooSmall(const BigInt& damage) {
    const UserModel& user = *Global::userModel;
    const auto [unit, num] = Util::GetChinaUnit(damage);
    // The unit decides first and the number only breaks a tie: with a threshold of unit 2 and
    // number 5, damage of unit 1 and number 900 is hidden, while unit 2 and number 5 shows.
    return unit < user.settingHidenHurtUnit ||
           (unit == user.settingHidenHurtUnit && num < user.settingHidenHurtNum);
}

std::string AssistName() {
    const auto& assist = Global::userModel->tmpAssistInfo;
    return assist ? assist->name : "";
}

/// As long as any line can show it: a hero strikes many times a second, and a name may be of any length.
std::string NameOf(const Hero* hero) {
    return Markup::Shortened(hero ? hero->name : AssistName(), Markup::LineCharacters);
}

/// Without a hero the hit is the assist character's.
HurtText Describe(const Define::AttackInfo& hit, const Hero* hero) {
    const std::string name = NameOf(hero);
    const std::string number = Util::ToChinaNumber(hit.num);
    switch (hit.subType) {
    case AttackSubType::Normal: return {name + '\n' + number, Tone::Plain, false};
    case AttackSubType::Crit: return {name + '\n' + number, Tone::Crit};
    case AttackSubType::SkillEffect:
        // With an attack of 500, an effect of 300 falls through to the plain text below, while one
        // of 500 is shown with the skill's name.
        if (hero && hero->attack() > hit.num)
            break;
        return {fmt::format("{}\n{}:{}", Util::GetSkillName(hit.skillID), name, number), Tone::Effect};
    case AttackSubType::WeaponEffect: break;
    case AttackSubType::Debuf: return {Util::GetDebufName(hit.debufID) + ':' + number, Tone::Effect};
    case AttackSubType::Assist: return {name + ':' + number, Tone::Assist};
    case AttackSubType::Dodge: return {name + "\n未命中", Tone::Miss};
    case AttackSubType::Wudi: return {name + "\n被弹开", Tone::Miss};
    }
    // Unlike a Normal hit, which turns it off, this text keeps the default pops.
    return {name + '\n' + number};
}

} // namespace

void HurtTexts::Add(const Define::AttackInfo& hit, float now) {
    if (!Global::userModel->isShowHurtPerSecond || ShowsOnBoss(hit) ||
        hit.subType == AttackSubType::SkillEffect) {
        addHurtText(hit);
        return;
    }
    // The first hit becomes the sum itself, so its type, and with it the tone and wording, stands
    // for all later ones.
    const auto [entry, isFirst] = attackStore.try_emplace(hit.hero, hit);
    Define::AttackInfo& sum = entry->second;
    ++sum.times;
    if (isFirst) {
        sum.time = now;
        return;
    }
    sum.num += hit.num;
    // Age is checked only when another hit arrives: a sum begun at 10.0 is shown by the first hit
    // from 11.0 on. If the hero stops striking, it waits for FlushSums.
    if (sum.times == MaxHitsInSum || now - sum.time >= MaxSumSeconds) {
        addHurtText(sum);
        attackStore.erase(entry);
    }
}

void HurtTexts::FlushSums() {
    if (!Global::userModel->isShowHurtPerSecond)
        return;
    // The store is emptied before the first text is shown, so the next hit starts a new sum.
    for (const auto& [heroID, sum] : std::exchange(attackStore, {}))
        addHurtText(sum);
}

void HurtTexts::ReloadFloatPoint() {
    floatContainer.clear();
    for (const Hero& hero : Global::heroModel->heroList)
        addFloatPoint(hero.id);
}

void HurtTexts::addFloatPoint(int32_t heroID) {
    const auto taken = static_cast<int>(floatContainer.size());
    // Points go out as 0, 1, 2 in the order of the calls until the grid is full. A hero that
    // already has one keeps it.
    if (taken < Global::userModel->MaxFloatHurtGrid)
        floatContainer.try_emplace(heroID, taken);
}

void HurtTexts::addHurtText(const Define::AttackInfo& info) const {
    const bool isOnBoss = ShowsOnBoss(info);
    const auto point = floatContainer.find(info.hero);
    if (!isOnBoss && point == floatContainer.end())
        return;
    const Hero* hero = Global::heroModel->GetHero(info.hero);
    if ((!isOnBoss && !hero) || IsTooSmall(info.num))
        return;

    HurtText text = Describe(info, hero);
    // Has to match the name that Describe wrote into the text. A burn's text names the debuff, so
    // its name stays empty.
    if (info.subType != AttackSubType::Debuf)
        text.name = NameOf(hero);
    if (!isOnBoss) {
        text.anchor =
            info.type == AttackType::Click ? HurtText::Anchor::Pointer : HurtText::Anchor::FloatPoint;
        // Safe to read, as a hit off the boss without a float point has returned above.
        text.floatPoint = point->second;
    }
    show(text);
}
