/*
 * Turns rows of the game data into rolled items, and works out what an item is worth in props,
 * stones and enhancement. FromRow fills the fixed columns, then InitProps settles quality and
 * level before it draws base props, words and skills from them. JingLian later redraws the words
 * of a finished item and keeps the shared pity counters up to date. Prop derives the enhanced
 * value on demand, so the stored baseProps stay unenhanced. The rolls also depend on global state:
 * the player's round and the drop multiple.
 */
#include "equipment/Equipment.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Require.h"
#include "core/Saturate.h"
#include "core/SqliteService.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "equipment/Refining.h"
#include "platform/Markup.h"

#include <atomic>
#include <cmath>
#include <deque>
#include <numeric>

using Define::EquipmentType;
using Define::PropType;
using Define::QualityType;
using Define::WordID;

namespace {

constexpr int32_t QualityDraws = 900;
constexpr int32_t LevelsPerRound = 100;
constexpr int32_t RareEnhanceLevel = 35;     // the cap of set pieces and epic items
constexpr int64_t StonesPerEnhanceLevel = 5; // for each level of the item

struct PropChance {
    PropType prop;
    int32_t percent;
};

// Each slot has one prop at 100 percent, which it is sure to get; the others are drawn
// independently, so an item may have several or none of them.
const std::map<EquipmentType, std::vector<PropChance>> BasePropChances = {
    {EquipmentType::Weapon,
     {{PropType::Attack, 100}, {PropType::SpeedLevel, 5}, {PropType::Crit, 5}, {PropType::CritHurt, 10}}},
    {EquipmentType::Armor, {{PropType::Crit, 100}, {PropType::SpeedLevel, 5}, {PropType::CritHurt, 10}}},
    {EquipmentType::Boots, {{PropType::SpeedLevel, 100}, {PropType::Crit, 5}, {PropType::CritHurt, 10}}},
    {EquipmentType::Ring, {{PropType::CritHurt, 100}, {PropType::SpeedLevel, 5}, {PropType::Crit, 5}}},
};

Decimal RaiseByQuality(Decimal base, const Equipment& equip) {
    const Define::Range range = EquipmentHelper::QualityMuilty.at(equip.qualityLevel);
    return base + base * Decimal::FromFloat(Util::RandomFloat(range.Min, range.Max));
}

Decimal AttackHandler(const Equipment& equip) {
    return RaiseByQuality(Util::QueryEquipAttack(equip.level), equip);
}

// The division is between integers, so the base grows in steps: level 30 gives 7 + 5 = 12, and so
// does level 31. The crit handlers below round down in the same way.
Decimal SpeedHandler(const Equipment& equip) {
    return RaiseByQuality(equip.level / 4 + 5, equip);
}

Decimal CritHandler(const Equipment& equip) {
    return RaiseByQuality(equip.level / 5 + 1, equip);
}

Decimal CritHurtHandler(const Equipment& equip) {
    return RaiseByQuality(equip.level / 2 + 5, equip);
}

/// One, two or three, by a draw from 0 to 99.
int32_t RollCount(int32_t threeBelow, int32_t twoBelow) {
    // A single draw settles the count, so the second bound includes the first: with 20 and 40, the
    // draws 0 to 19 give three, 20 to 39 give two, and the remaining 60 percent give one.
    const int32_t draw = Util::HundredRand();
    if (draw < threeBelow)
        return 3;
    return draw < twoBelow ? 2 : 1;
}

std::vector<int> ShuffledIndexes(size_t count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    Util::Shuffle(indexes);
    return indexes;
}

/// The other two words have no grades above yellow.
bool TakesPity(const IEquipmentWord& word) {
    return word.GetId() != WordID::WeaponSpeedUpWord && word.GetId() != WordID::WeaponCritUpWord;
}

} // namespace

namespace EquipmentHelper {

const std::map<PropType, PropHandler> EquipmentPropHandlerMap = {
    {PropType::Attack, AttackHandler},
    {PropType::SpeedLevel, SpeedHandler},
    {PropType::Crit, CritHandler},
    {PropType::CritHurt, CritHurtHandler},
};

const std::map<QualityType, Define::Range> QualityMuilty = {
    {QualityType::Normal, {1.0f, 1.2f}},    {QualityType::Good, {1.2f, 1.5f}},
    {QualityType::Excellent, {1.5f, 2.0f}}, {QualityType::Master, {2.0f, 2.8f}},
    {QualityType::Legend, {3.0f, 4.0f}},    {QualityType::Suit, {4.0f, 5.0f}},
    {QualityType::ShiShi, {5.0f, 6.0f}},
};

using Define::SkillID;
const std::vector<SkillID> ShiShiSkills = {
    SkillID::GroupHurtUP,      SkillID::GroupSpeedUP,    SkillID::GroupCritUP, SkillID::GroupCritHurtUP,
    SkillID::LeadHurtUP,       SkillID::LeadSpeedUP,     SkillID::LeadCritUP,  SkillID::LeadCritHurtUP,
    SkillID::WeakDefence,      SkillID::CritHurtDefence, SkillID::ZhanXingShu, SkillID::TreasureSeacher,
    SkillID::EquipmentSeacher, SkillID::GoldSeacher,
};

} // namespace EquipmentHelper

// Serials start at 1 in each run, and the atomic counter keeps them distinct across threads.
// Serialize does not write them, so they identify an item only while the program runs.
ItemSerial Equipment::NextSerial() {
    static std::atomic<ItemSerial> last;
    return ++last;
}

// Quality, base props, words and skills are left at their defaults until InitProps.
Equipment Equipment::FromRow(const SqlRow& row) {
    Equipment equip;
    equip.id = row.Int("id");
    equip.level = row.Int("level");
    equip.name = row.Text("name");
    equip.imgName = row.Text("imgName");
    equip.type = static_cast<EquipmentType>(row.Int("type"));
    equip.isFind = row.Int("isFind") != 0;
    equip.suitID = row.Int("suitID");
    equip.order = row.Int("order");
    equip.enhanceLevel = row.Int("enhanceLevel");
    return equip;
}

std::optional<Equipment> Equipment::FindRow(int32_t id) {
    std::vector<Equipment> rows = Global::db->Query<Equipment>("select * from equipment where id = ?", id);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

// The order matters: InitPrepare may replace the rolled quality and raises the level, and the
// steps after it read both. InitPrepare adds to the level it finds, so an item should go through
// here once, straight from its row.
void Equipment::InitProps() {
    RollQuality();
    InitPrepare();
    InitBaseProp();
    InitWords();
    InitShiShiWord();
    InitSkills();
}

void Equipment::RollQuality() {
    // A multiple of 50 makes luck 1.5, so a weight of 100 counts as 150 against the draw.
    const double luck = 1 + Global::dropMultiple.Get() * 0.01;
    // The first quality to win its draw ends the loop, so the chance of a later one also depends
    // on the earlier ones failing. When none wins, qualityLevel keeps the value it had.
    for (const auto& [quality, weight] : Define::EquipmentPropbility) {
        if (quality == QualityType::ShiShi && Global::userModel->round < Define::ShiShiDropRound)
            continue;
        if (luck * weight > Util::RandomRange(0, QualityDraws)) {
            qualityLevel = quality;
            return;
        }
    }
}

void Equipment::InitPrepare() {
    // A row of level 30 becomes 230 in round 2. The product is taken in 64 bits, so that it cannot
    // overflow before Saturate narrows it.
    level = Saturate<int32_t>(level + int64_t{Global::userModel->curRound} * LevelsPerRound);
    // A set piece has a fixed quality, whatever was rolled. This must precede the cap below, which
    // depends on it.
    if (suitID != 0)
        qualityLevel = QualityType::Suit;
    const bool isRare = qualityLevel == QualityType::Suit || qualityLevel == QualityType::ShiShi;
    maxEnhanceLevel = isRare ? RareEnhanceLevel : Define::BaseEnhanceLevel;
}

void Equipment::InitBaseProp() {
    baseProps.clear();
    for (const auto& [prop, percent] : BasePropChances.at(type)) {
        // The draw runs from 0 to 99, so 100 percent always passes.
        if (Util::HundredRand() < percent)
            baseProps[prop] = EquipmentHelper::EquipmentPropHandlerMap.at(prop)(*this);
    }
}

void Equipment::InitWords() {
    // The quality decides how many words are drawn, and the slot decides which words can come up.
    const Define::Range range = Util::QueryEquipPropWordRange(qualityLevel);
    const int32_t count = Util::RangeRight(static_cast<int32_t>(range.Min), static_cast<int32_t>(range.Max));
    words2.clear();
    for (const WordID word : Util::RandomChoose(WordSetting::range.at(type), count))
        words2.emplace_back(WordSetting::insType.at(word))->Init(*this);
}

void Equipment::InitShiShiWord() {
    if (qualityLevel != QualityType::ShiShi)
        return;
    const std::vector<EquipmentWord>& candidates = WordSetting::ShiShiWord.at(type);
    std::vector<int> indexes = ShuffledIndexes(candidates.size());
    // Taking the front of a shuffled list gives distinct words. Without the min, a roll of three
    // from two candidates would make resize append a 0 and so repeat the first candidate.
    indexes.resize(std::min<size_t>(indexes.size(), RollCount(20, 40)));
    shishiWord.clear();
    for (const int index : indexes)
        shishiWord.emplace_back(candidates[index])->Init(*this);
}

void Equipment::InitSkills() {
    if (qualityLevel != QualityType::ShiShi)
        return;
    for (const Define::SkillID skill : Util::RandomChoose(EquipmentHelper::ShiShiSkills, RollCount(5, 15))) {
        const int32_t skillLevel = Util::RangeRight(2, 4);
        // The rolled level is stored as the maximum too, so the skill starts out at its own cap.
        skills.push_back({.id = static_cast<int32_t>(skill), .level = skillLevel, .maxLevel = skillLevel});
    }
}

// Redraws every word except the fixed ones. The number of fixed words selects which set of pity
// counters is read and updated, so refinings with one lock and with two are counted apart.
void Equipment::JingLian(const std::set<WordID>& fixedWords) {
    const auto isFixed = [&](const EquipmentWord& word) { return fixedWords.contains(word->GetId()); };
    const auto lockCount = static_cast<int32_t>(fixedWords.size());

    // The fixed words have to be set aside first, because InitWords clears words2.
    std::vector<EquipmentWord> kept = std::move(words2);
    std::erase_if(kept, std::not_fn(isFixed));
    InitWords();
    // A fresh word that repeats a fixed one is dropped, so no fixed word appears twice. With A
    // fixed and B, C, A drawn, the item ends up with A, B, C.
    std::erase_if(words2, isFixed);
    words2.insert(words2.begin(), kept.begin(), kept.end());

    // The grades that are due now, in the order of baodiSetting. Each is used up by at most one
    // word.
    std::deque<Define::WordQualify> dueGrades;
    for (const auto& [grade, threshold] : Global::baodiSetting) {
        if (Util::IsBD(lockCount, grade))
            dueGrades.push_back(grade);
    }

    // The shuffled order lets chance decide which of the new words receives a due grade, instead
    // of favouring the first.
    for (const int index : ShuffledIndexes(words2.size())) {
        EquipmentWord& word = words2[index];
        if (isFixed(word))
            continue;
        // A word that cannot take the grade leaves it in the queue for the next one, and is rolled
        // freely.
        if (!dueGrades.empty() && TakesPity(*word)) {
            word->BaoDi(dueGrades.front());
            dueGrades.pop_front();
        } else {
            word->RandomProp();
        }
        // Reports the grade that the word ended up with, so a lucky roll counts in the same way as
        // a guaranteed one.
        Util::DeleteBD(lockCount, word->Level());
    }

    // Counts once per refining, not per word, and after the due grades were read, so that this
    // refining counts towards the next.
    for (const auto& [grade, threshold] : Global::baodiSetting)
        Util::AddBD(lockCount, grade);
}

// Holds an entry for each of PropTypes, with 0 for a prop that the item lacks.
std::map<PropType, Decimal> Equipment::props() const {
    std::map<PropType, Decimal> all;
    for (const PropType prop : Define::PropTypes)
        all[prop] = Prop(prop);
    return all;
}

Decimal Equipment::Prop(PropType prop) const {
    const Decimal base = ValueOrZero(baseProps, prop);
    // Returning early also spares the plain value the trip through double. Otherwise a base attack
    // of 100 at enhancement 3 gains 28 percent and gives 128.
    if (enhanceLevel == 0 || base == 0)
        return base;
    return base + Decimal::FromDouble(Util::QueryEnhanceProp(prop, enhanceLevel) * base.ToDouble());
}

// The map is not cleared here, so a caller can pass the same one through several items.
void Equipment::CollectWords(std::map<PropType, BigInt>& wordsProp) const {
    for (const auto* list : {&words2, &shishiWord}) {
        for (const EquipmentWord& word : *list)
            word->Prop(wordsProp);
    }
}

// 0 when the item lacks the word. Values are not summed: the last match wins, and shishiWord is
// searched after words2, so 3 in the first list and 5 in the second give 5.
int32_t Equipment::WordValue(WordID wordID) const {
    int32_t value = 0;
    for (const auto* list : {&words2, &shishiWord}) {
        for (const EquipmentWord& word : *list) {
            if (word->GetId() == wordID)
                value = word->PropNum();
        }
    }
    return value;
}

// The max lifts an item whose stored cap is 0 to the base cap; the player's extra levels then come
// on top.
int32_t Equipment::EnhanceCap() const {
    return SaturatingAdd(std::max(maxEnhanceLevel, Define::BaseEnhanceLevel), Util::GetExtraEnhanceTimes());
}

std::string Equipment::ColoredName() const {
    // The name is shortened before the colour is added, so that the cut cannot fall inside the
    // markup.
    return Util::QualityColor(qualityLevel, Markup::Shortened(name, Markup::NameCharacters));
}

void Equipment::Serialize(Archive& archive) {
    archive.Field("id", id).Field("level", level).Field("name", name).Field("imgName", imgName);
    archive.Field("type", type).Field("isFind", isFind).Field("suitID", suitID).Field("order", order);
    archive.Field("qualityLevel", qualityLevel);
    archive.Field("enhanceLevel", enhanceLevel).Field("maxEnhanceLevel", maxEnhanceLevel);
    archive.Field("equipToHero", equipToHero).Field("isLock", isLock).Field("baseProps", baseProps);
    archive.Field("words", words).Field("words2", words2).Field("shishiWord", shishiWord);
    archive.Field("skills", skills);
}

void Equipment::Validate() const {
    constexpr std::array Suits = {Define::SuitID::RongYanSuit, Define::SuitID::KuangNuSuit};
    // Slot and quality are keys into tables that are read with at(), which would throw later on
    // for an unknown value.
    Require(Contains(Define::EquipmentTypes, type), "an item fits no slot");
    Require(Contains(Define::QualityTypes, qualityLevel), "an item has an unknown quality");
    // 0 stands for an item outside any set.
    Require(suitID == 0 || Contains(Suits, static_cast<Define::SuitID>(suitID)),
            "an item has an unknown set");
    // A code's item comes enhanced as the server says, past any cap, and older saves left the cap at 0.
    Require(level >= 0 && enhanceLevel >= 0 && maxEnhanceLevel >= 0, "an item has a negative level");
    for (const auto& [prop, value] : baseProps)
        Require(Contains(Define::PropTypes, prop) && value >= 0, "an item has an impossible prop");
    for (const SkillModelItem& skill : skills)
        Require(Contains(Define::SkillIDs, static_cast<Define::SkillID>(skill.id)) && skill.level >= 0,
                "an item has an impossible skill");
}

namespace Util {

Decimal QueryEquipAttack(int32_t level) {
    // Grows with the cube of the level: level 1 gives 0 + 5 + 1 = 6, and level 11 gives 500 + 5 +
    // 11 = 516.
    return Decimal::FromDouble(0.5 * std::pow(level - 1.0, 3)) + 5 + level;
}

Define::Range QueryEquipPropWordRange(QualityType quality) {
    static const std::map<QualityType, Define::Range> ranges = {
        {QualityType::Good, {0, 1}},   {QualityType::Excellent, {1, 2}}, {QualityType::Master, {2, 3}},
        {QualityType::Legend, {3, 4}}, {QualityType::Suit, {3, 4}},      {QualityType::ShiShi, {3, 4}},
    };
    // Normal has no entry, so it falls back to a range of zero and gets no words.
    return ValueOrZero(ranges, quality);
}

double QueryEnhanceProp(PropType prop, int32_t enhanceLevel) {
    // Without this case the attack formula would still give 0.07 at level 0, and the speed formula
    // 0.05.
    if (enhanceLevel == 0)
        return 0;
    const auto e = static_cast<float>(enhanceLevel);
    switch (prop) {
    // The result is a fraction of the base: for attack, level 1 gives 0.10 and level 10 gives (50
    // + 162 + 5) * 0.01 = 2.17.
    case PropType::Attack: return (5 * e + 2 * (e - 1) * (e - 1) + 5) * 0.01;
    case PropType::SpeedLevel: return (10 * e + 5) * 0.01;
    case PropType::Crit: return 5 * e * 0.01;
    case PropType::CritHurt: return 10 * e * 0.01;
    }
    return 0;
}

// The price of one step: for an item of level 20, an enhanceLevel of 3 costs 20 * 5 * 3 = 300.
int64_t QueryEnhanceCost(int32_t level, int32_t enhanceLevel) {
    return SaturatingMultiply(level * StonesPerEnhanceLevel, enhanceLevel);
}

int32_t GetExtraEnhanceTimes() {
    // Every two enhance times give one extra level, so 7 give 3, up to the maximum.
    return std::min(Global::enhanceTimes.Get() / 2, Define::MaxExtraEnhance);
}

int64_t QueryEnhanceRecycle(int32_t level, int32_t enhanceLevel) {
    if (enhanceLevel < 1)
        return 0;
    // The sum 1 + 2 + ... + enhanceLevel, matching the step prices of QueryEnhanceCost. For level
    // 20 at enhancement 3 it is 6, so 600 was spent, and a share of that comes back.
    const int64_t sumOfSteps = enhanceLevel * (enhanceLevel + int64_t{1}) / 2;
    const int64_t spent = SaturatingMultiply(level * StonesPerEnhanceLevel, sumOfSteps);
    return Saturate<int64_t>(static_cast<float>(spent) * Define::EnhanceRecyclePercent);
}

int64_t QueryQualityRecycle(const Equipment& equip) {
    // Up to level 100 the level itself counts, and above that only half of it plus 50: 60 gives
    // 60, 200 gives 150. The + 1 lets a quality numbered 0 still pay.
    return std::min(equip.level / 2 + 50, equip.level) * (static_cast<int64_t>(equip.qualityLevel) + 1);
}

int64_t QueryRecycle(const Equipment& equip) {
    return SaturatingAdd(QueryEnhanceRecycle(equip.level, equip.enhanceLevel), QueryQualityRecycle(equip));
}

std::string GetEquipmentPath(const Equipment& equip) {
    static const std::map<EquipmentType, std::string_view> folders = {{EquipmentType::Weapon, "Weapon"},
                                                                      {EquipmentType::Armor, "Armor"},
                                                                      {EquipmentType::Boots, "Boots"},
                                                                      {EquipmentType::Ring, "Ring"}};
    // Set pieces of all slots share one folder; other items go by their slot.
    return fmt::format("{}/{}", equip.suitID != 0 ? "Suit" : ValueOrZero(folders, equip.type), equip.imgName);
}

} // namespace Util
