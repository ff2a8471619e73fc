#include "battle/BossModel.h"

#include "battle/IBossSkill.h"
#include "core/Global.h"
#include "core/Prompter.h"
#include "core/Random.h"
#include "core/Require.h"
#include "core/Saturate.h"
#include "core/SqliteService.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Define::BossID;
using Define::BossSkillID;
using SkillIDs = std::vector<int32_t>;

constexpr int32_t FirstBoss = static_cast<int32_t>(BossID::LieQuan);
constexpr int32_t LevelsPerRound = 10 * Define::BossesPerRound;

int32_t Count(const SkillIDs& ids) {
    return static_cast<int32_t>(ids.size());
}

SkillIDs DrawableSkills() {
    SkillIDs pool;
    for (const auto& [id, skill] : Global::bossSkillPool) {
        if (id != BossSkillID::Dodge && id != BossSkillID::FangYuLiChang)
            pool.push_back(static_cast<int32_t>(id));
    }
    return pool;
}

/// Keeps one half of the boss's skills and draws anew for the other; next time it is the other way round.
SkillIDs DrawFiltered(SkillFilter& filter, SkillIDs pool, int32_t count) {
    const bool fits =
        Count(filter.includeSkills) <= count && Count(filter.excludeSkills) + count <= Count(pool);
    if (!fits)
        filter.excludeSkills.clear();
    if (filter.excludeSkills.empty())
        return Util::RandomTake(pool, count);

    std::erase_if(pool, [&](int32_t id) {
        return Contains(filter.excludeSkills, id) || Contains(filter.includeSkills, id);
    });
    const SkillIDs drawn = Util::RandomTake(pool, count - Count(filter.includeSkills));
    SkillIDs skills = drawn;
    skills.insert(skills.end(), filter.includeSkills.begin(), filter.includeSkills.end());
    filter.excludeSkills = std::exchange(filter.includeSkills, drawn);
    return skills;
}

/// Shares the round's skill levels out evenly; the first skills get what is left over.
std::vector<SkillModelItem> WithLevels(const SkillIDs& ids, int32_t round) {
    constexpr int32_t LastGentleRound = 100;
    const int32_t total =
        round > LastGentleRound ? SaturatingMultiply(round, Define::EachRoundBossSkillLevel) : round;
    std::vector<SkillModelItem> skills;
    for (int32_t index = 0; index < Count(ids); ++index)
        skills.push_back(
            {.id = ids[index], .level = total / Count(ids) + (index < total % Count(ids) ? 1 : 0)});
    return skills;
}

constexpr int32_t FewestDropKills = 100;
constexpr int32_t MostDropKills = 1899;
constexpr double MeanDropThreshold = (FewestDropKills + MostDropKills) / 2.0;

int32_t DrawDropThreshold() {
    return Util::RangeRight(FewestDropKills, MostDropKills);
}

// Past the bag's free places a drop only brings stones, whose sum needs no piece of its own. A few are still
// rolled one by one, far more than an ordinary bonus makes: it drops a piece in tens or hundreds of kills,
// and a whole absence at one brings a few hundred at most.
constexpr int64_t RolledForStonesEachKill = 4;
constexpr int64_t MostRolledForStones = 1000;
/// The most pieces that one call rolls for the bag's free places: a bag that a save says is vast fills over
/// several kills rather than in one.
constexpr int64_t MostRolledForTheBag = 500;
/// The pieces past those rolled are still drawn one by one, threshold and slot, as cheap as two draws each,
/// so that their number comes out as the rolled ones' would. A kill at the largest bonus draws some twenty
/// thousand, and an absence of ten hours at the luck blessing's last level a few thousand. Only a call past
/// this, which just a save far beyond any bonus makes, counts the rest by the average threshold.
constexpr int64_t MostDrawnDrops = 1'000'000;

int64_t MostRolledDrops(int32_t times) {
    const BagModel& bag = *Global::bagModel;
    const bool isKept = ValueOrZero(Global::userModel->settingQuality, Define::QualityType::Suit);
    const int64_t freePlaces = std::max<int64_t>(0, Util::GetBagGridCount() - std::ssize(bag.equipmentList));
    const int64_t forStones = std::min(RolledForStonesEachKill * std::max(times, 1), MostRolledForStones);
    return forStones + (isKept ? std::min(freePlaces, MostRolledForTheBag) : 0);
}

/// The set rows of each slot that the round being fought has opened, and what a drop among them decomposes
/// for on average. The game data never changes, so they are read again only for another round.
class SetRows {
public:
    static constexpr size_t Slots = Define::EquipmentTypes.size();

    static SetRows& Of(int32_t round) {
        static SetRows cached;
        if (cached.round != round || cached.db != Global::db.get())
            cached = SetRows(round);
        return cached;
    }

    /// By the index of a slot in Define::EquipmentTypes, as a drop draws it.
    const std::vector<Equipment>& InSlot(size_t slot) const { return rows[slot]; }
    double MeanStones(size_t slot) const { return slotStones[slot]; }
    /// Of a threshold passed, whatever its slot: a slot with no rows drops nothing.
    double MeanStones() const { return meanStones; }
    double MeanPieces() const { return meanPieces; }

private:
    SetRows() = default;
    explicit SetRows(int32_t setRound) : round(setRound), db(Global::db.get()) {
        for (size_t slot = 0; slot < Slots; ++slot) {
            rows[slot] = Global::db->Query<Equipment>(
                "select * from equipment where type = ? and suitID != 0 and minRound <= ?",
                Define::EquipmentTypes[slot], round);
            double slotSum = 0;
            for (Equipment piece : rows[slot]) {
                piece.InitPrepare();
                slotSum += static_cast<double>(Util::QueryRecycle(piece));
            }
            const auto count = static_cast<double>(rows[slot].size());
            slotStones[slot] = rows[slot].empty() ? 0 : slotSum / count;
            meanStones += slotStones[slot] / Slots;
            meanPieces += rows[slot].empty() ? 0 : 1.0 / Slots;
        }
    }

    int32_t round = -1;
    const SqliteService* db = nullptr;
    std::array<std::vector<Equipment>, Slots> rows;
    std::array<double, Slots> slotStones{};
    double meanStones = 0;
    double meanPieces = 0;
};

/// From a late round on the lead has a second skill, whose cap rises with every round.
void GrantGrowSkill(Hero& lead, int32_t round) {
    if (round < Define::LeadSecondSkillRound)
        return;
    const int32_t cap = round - Define::LeadSecondSkillRound + 1;
    if (lead.heroSkills.size() == 1)
        lead.heroSkills.push_back(
            {.id = static_cast<int32_t>(Define::SkillID::GrowSkill), .level = 1, .maxLevel = cap});
    else if (SkillModelItem* skill = lead.GetSkill(Define::SkillID::GrowSkill))
        skill->maxLevel = cap;
}

void RequireBossSkill(int32_t id) {
    const auto skill = static_cast<BossSkillID>(id);
    Require(skill >= BossSkillID::WeakSkill && skill <= BossSkillID::FangYuLiChang, "unknown boss skill");
}

} // namespace

void SkillFilter::Serialize(Archive& archive) {
    archive.Field("round", round).Field("id", id).Field("excludeSkills", excludeSkills);
    archive.Field("includeSkills", includeSkills).Field("recordSkills", recordSkills);
}

const Boss* BossModel::FindRow(int32_t bossID) {
    if (Global::bossMap.empty()) {
        for (const Boss& row : Global::db->FindAll<Boss>())
            Global::bossMap[static_cast<BossID>(row.id)] = std::make_shared<Boss>(row);
    }
    return ValueOrZero(Global::bossMap, static_cast<BossID>(bossID)).get();
}

std::vector<Equipment> BossModel::ListedDrops(int32_t bossID) {
    constexpr int32_t LevelsPerBoss = 4;
    constexpr int32_t LevelSpan = 10;
    const int32_t lowest = bossID * LevelsPerBoss;
    return Global::db->Query<Equipment>("select * from equipment where level >= ? and level <= ?", lowest,
                                        lowest + LevelSpan);
}

Boss BossModel::NewBoss() {
    return NewBoss(curChooseBossID, Global::userModel->curRound);
}

Boss BossModel::NewBoss(int32_t bossID, int32_t round) {
    const Boss* row = FindRow(std::max(bossID, FirstBoss));
    Require(row != nullptr, "the game data lacks a boss");

    Boss boss = *row;
    boss.level = Saturate<int32_t>(boss.level + int64_t{LevelsPerRound} * round);
    boss.hp2 = boss.maxHP2 = Util::QueryBossHP(boss.level, round, boss.id);
    boss.timeline = boss.maxTimeLine = Define::BaseTimeline;
    for (const Define::PropType prop : Define::PropTypes)
        boss.bossBuff[prop] = 0;

    // Once beaten, the first boss of a round loses its skills, which leaves the player an easy one to farm.
    const bool isTamed =
        boss.id == FirstBoss && (round < Global::userModel->round || processBossID > FirstBoss);
    if (round > 0 && !isTamed)
        boss.bossSkills = GetBossSkills(round, static_cast<BossID>(boss.id));
    for (SkillModelItem& skill : boss.bossSkills)
        IBossSkill::Of(skill).Init(boss, skill);
    boss.StoreLiveValues();
    return boss;
}

std::vector<SkillModelItem> BossModel::GetBossSkills(int32_t round, BossID bossID) {
    if (!Global::roundBossSkills.contains(round))
        Global::roundBossSkills.emplace(round, GenRoundBossSkills(round));
    std::vector<SkillModelItem> skills = ValueOrZero(Global::roundBossSkills[round], bossID);
    for (SkillModelItem& skill : skills) {
        skill.triggerTime = 0;
        skill.order = 0;
    }
    return skills;
}

BossModel::RoundSkills BossModel::GenRoundBossSkills(int32_t chooseRound) {
    RoundSkills rolled;
    if (chooseRound <= 0)
        return rolled;

    auto& seeds = Global::userModel->bossSkillSeed;
    const bool isRepeat = seeds.contains(chooseRound);
    if (!isRepeat)
        seeds[chooseRound] = Util::ClockSeed();
    Util::SetSeed(seeds[chooseRound]);

    const SkillIDs pool = DrawableSkills();
    const int32_t count = std::min(chooseRound, Define::MaxBossSkillCount);
    for (int32_t bossID = FirstBoss; bossID <= Define::BossesPerRound; ++bossID) {
        std::vector<SkillModelItem>& skills = rolled[static_cast<BossID>(bossID)];
        if (skillFilter.id != bossID || skillFilter.round != chooseRound) {
            skills = WithLevels(Util::RandomChoose(pool, count), chooseRound);
        } else if (isRepeat && !skillFilter.recordSkills.empty()) {
            // As many draws as the refresh made, so that the bosses after this one get the same skills again.
            Util::RandomChoose(pool, count - Count(skillFilter.excludeSkills));
            skills = skillFilter.recordSkills;
        } else {
            skills = WithLevels(DrawFiltered(skillFilter, pool, count), chooseRound);
        }
    }
    Util::RandomSeed();
    return rolled;
}

void BossModel::ChangeRound(int32_t round) {
    Global::userModel->curRound = round;
}

void BossModel::ChangeBoss(int32_t bossID) {
    UserModel& user = *Global::userModel;
    if (bossID > bossCount && user.curRound < user.round) {
        ++user.curRound;
        curChooseBossID = FirstBoss;
    } else {
        curChooseBossID = std::min(bossCount, bossID);
    }
}

void BossModel::NextBoss() {
    ChangeBoss(curChooseBossID + 1);
    UserModel& user = *Global::userModel;
    if (curChooseBossID > processBossID && user.curRound >= user.round) {
        curChooseBossID = processBossID;
        user.curRound = user.round;
    }
}

bool BossModel::IsOpen(int32_t round, int32_t bossID) const {
    const int32_t topRound = Global::userModel->round;
    const int32_t lastOpen = round < topRound ? bossCount : processBossID;
    return round >= 0 && round <= topRound && bossID >= FirstBoss && bossID <= lastOpen;
}

bool BossModel::IsFightingFrontier() const {
    return curBossInfo->id == processBossID && Global::userModel->curRound == Global::userModel->round;
}

void BossModel::NextProcess(bool isShowSellInfo) {
    if (curBossInfo->id == Define::BossesPerRound) {
        Confirmation victory;
        victory.title = "打败了魔王";
        victory.content = ClampedAt(Define::PassString, Global::userModel->round);
        victory.isNotify = true;
        Util::OpenConfirmDialog(std::move(victory));
        NewRound();
    } else {
        processBossID = std::min(bossCount, curBossInfo->id + 1);
    }
    GrantGrowSkill(Global::heroModel->GetLead(), Global::userModel->round);

    BagModel& bag = *Global::bagModel;
    bag.PickItem(BagModel::FindEquipment(static_cast<int32_t>(Define::EquipmentType::Weapon)),
                 isShowSellInfo);
}

void BossModel::NewRound() {
    Global::userModel->round = SaturatingAdd(Global::userModel->round, 1);
    processBossID = FirstBoss;
}

SetDrops BossModel::BossDrop(const Boss& boss, int32_t times) const {
    SetDrops drops;
    if (times == 0 || boss.id == FirstBoss)
        return drops;

    BagModel& bag = *Global::bagModel;
    if (bag.dropRand == 0)
        bag.dropRand = DrawDropThreshold();
    bag.dropFactor += times + Global::dropMultiple.Get() * 0.01 * times;
    const SetRows& rows = SetRows::Of(Global::userModel->curRound);
    const int64_t mostRolled = MostRolledDrops(times);
    int64_t draws = 0;
    // A slot without rows uses up its threshold too, so the draws are counted rather than the pieces.
    for (; bag.dropFactor > bag.dropRand && draws < mostRolled; ++draws) {
        const std::vector<Equipment>& candidates = rows.InSlot(Util::RandomIndex(Define::EquipmentTypes));
        if (!candidates.empty()) {
            Equipment piece = candidates[static_cast<size_t>(Util::RandomIndex(candidates))].Another();
            piece.InitProps();
            drops.pieces.push_back(std::move(piece));
        }
        bag.dropFactor = std::max(0.0, bag.dropFactor - bag.dropRand);
        bag.dropRand = DrawDropThreshold();
    }
    double countedStones = 0;
    for (; bag.dropFactor > bag.dropRand && draws < MostDrawnDrops; ++draws) {
        const auto slot = static_cast<size_t>(Util::RandomIndex(Define::EquipmentTypes));
        drops.countedPieces += rows.InSlot(slot).empty() ? 0 : 1;
        countedStones += rows.MeanStones(slot);
        bag.dropFactor = std::max(0.0, bag.dropFactor - bag.dropRand);
        bag.dropRand = DrawDropThreshold();
    }
    if (bag.dropFactor > bag.dropRand) {
        // The rest: the one that is due, and one for each threshold of the average size that fits in what is
        // left over.
        const double past = bag.dropFactor - bag.dropRand;
        const double further = std::floor(past / MeanDropThreshold);
        drops.countedPieces = SaturatingAdd(drops.countedPieces,
                                            Saturate<int64_t>(std::floor((1 + further) * rows.MeanPieces())));
        countedStones += (1 + further) * rows.MeanStones();
        bag.dropFactor = past - further * MeanDropThreshold;
        bag.dropRand = DrawDropThreshold();
    }
    drops.countedStones = Saturate<int64_t>(std::floor(countedStones));
    return drops;
}

void BossModel::Validate() const {
    const auto isBoss = [](int32_t id) { return id >= FirstBoss && id <= Define::BossesPerRound; };
    Require(bossCount == Define::BossesPerRound, "wrong number of bosses");
    // The main scene repairs a choice of 0, and the frontier of a save that has no boss.
    Require(curChooseBossID == 0 || isBoss(curChooseBossID), "unknown chosen boss");
    if (curBossInfo) {
        Require(isBoss(processBossID) && isBoss(curBossInfo->id), "unknown boss");
        Require(curBossInfo->level >= 0, "a boss of a negative level");
        for (const SkillModelItem& skill : curBossInfo->bossSkills) {
            RequireBossSkill(skill.id);
            Require(skill.level >= 0, "a boss skill of a negative level");
        }
    }
    for (const int32_t id : skillFilter.excludeSkills)
        RequireBossSkill(id);
    for (const int32_t id : skillFilter.includeSkills)
        RequireBossSkill(id);
    for (const SkillModelItem& skill : skillFilter.recordSkills)
        RequireBossSkill(skill.id);
}

void BossModel::RespawnRewardedBoss() {
    if (curBossInfo && curBossInfo->isDead() && !curBossInfo->isKillPending)
        curBossInfo = NewBoss();
}

void BossModel::Serialize(Archive& archive) {
    archive.Field("processBossID", processBossID).Field("curChooseBossID", curChooseBossID);
    archive.Field("curBossInfo", curBossInfo).Field("skillFilter", skillFilter).Field("bossCount", bossCount);
}
