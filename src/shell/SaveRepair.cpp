/*
 * Brings the models in Global into the state that the rest of the game relies on. errPrevent first
 * makes sure that there is a current boss, then runs the migrations whose flag in the profile is
 * still unset, and last makes repairs that test the data itself and so need no flag.
 * SkipMigrations sets the same flags without running anything, for a profile that begins in the
 * present form.
 */
#include "shell/SaveRepair.h"

#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/Hashes.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "heroes/RecruitModel.h"
#include "platform/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace {

using Define::SkillID;

// Visits worn items first, then those in the bag, by reference, so `visit` may change an item but
// must not add or remove any.
template <class Visit>
void ForEachItem(Visit visit) {
    for (Hero& hero : Global::heroModel->heroList)
        for (auto& [slot, item] : hero.equipments)
            visit(item);
    for (Equipment& item : Global::bagModel->equipmentList)
        visit(item);
}

void ConvertGoldAndRound() {
    UserModel& user = *Global::userModel;
    // Overwrites the new fields with the old ones; a second run would throw away the gold and
    // rounds gained since.
    user.curRound = user.round;
    user.money2 = user.money.ToBigInt();
}

void ConvertWords() {
    ForEachItem([](Equipment& item) {
        // Words without an entry in insType are passed over. The rest are appended, so a second
        // run would double them.
        for (const Define::WordID id : item.words)
            if (const auto word = WordSetting::insType.find(id); word != WordSetting::insType.end())
                item.words2.push_back(word->second);
    });
}

void WantNewerSkills() {
    for (const SkillID skill : {SkillID::CritHurtDefence, SkillID::WeakDefence, SkillID::ZhanXingShu})
        Global::recruitModel->recuritAvalibleSkill[skill] = true;
}

void ConvertBossHitPoints() {
    Boss& boss = *Global::bossModel->curBossInfo;
    // Only a zero is filled from the old field; a value already in the new form stays.
    if (boss.hp2 == 0)
        boss.hp2 = boss.hp.ToBigInt();
    if (boss.maxHP2 == 0)
        boss.maxHP2 = boss.maxHP.ToBigInt();
    boss.StoreLiveValues();
}

void KeepEpicItems() {
    // KeepOrSell recycles any quality that has no entry here, so without this line such items
    // would not be kept.
    Global::userModel->settingQuality[Define::QualityType::ShiShi] = true;
}

struct Migration {
    bool UserModel::*isDone;
    void (*run)();
};

// They run in the order of this table, not of the numbers in the flags. An empty step only sets
// its flag. A new migration needs its own flag in UserModel.
constexpr Migration Migrations[] = {
    {&UserModel::version110init, ConvertGoldAndRound},  {&UserModel::version114init, [] {}},
    {&UserModel::version123init, ConvertWords},         {&UserModel::version120init, WantNewerSkills},
    {&UserModel::version135init, ConvertBossHitPoints}, {&UserModel::version136init, KeepEpicItems},
};

void RepairCurrentBoss() {
    BossModel& bosses = *Global::bossModel;
    // Progress goes back to the first boss, in the current round, because the save does not tell
    // which one it was.
    if (!bosses.curBossInfo) {
        bosses.processBossID = 1;
        bosses.curBossInfo = bosses.NewBoss(bosses.processBossID, Global::userModel->curRound);
    }
    if (bosses.curChooseBossID == 0)
        bosses.curChooseBossID = bosses.processBossID;
}

void RepairWearers() {
    for (Hero& hero : Global::heroModel->heroList)
        for (auto& [slot, item] : hero.equipments)
            if (item.equipToHero == 0)
                item.equipToHero = hero.id;
}

void GrantGrowSkill() {
    const int32_t round = Global::userModel->round;
    std::vector<SkillModelItem>& skills = Global::heroModel->GetLead().heroSkills;
    // Requires exactly one skill, so a lead who has already received the second gets no other. At
    // LeadSecondSkillRound the maximum level is 1, four rounds later it is 5.
    if (skills.size() == 1 && round >= Define::LeadSecondSkillRound)
        skills.push_back({.id = static_cast<int32_t>(SkillID::GrowSkill),
                          .level = 1,
                          .maxLevel = round - Define::LeadSecondSkillRound + 1});
}

/// Returns how many duplicates the hero had, whether or not a replacement was free.
int64_t ReplaceDuplicateSkills(Hero& hero) {
    struct Replacement {
        SkillID id;
        std::string_view name;
    };
    static constexpr Replacement Replacements[] = {{SkillID::LeadHurtUP, "LeadHurtUP"},
                                                   {SkillID::LeadCritHurtUP, "LeadCritHurtUP"},
                                                   {SkillID::GroupHurtUP, "GroupHurtUP"},
                                                   {SkillID::GroupCritHurtUP, "GroupCritHurtUP"}};

    std::set<int32_t> seen;
    int64_t duplicates = 0;
    // The first skill of each id stays, and later ones take the first replacement the hero lacks.
    // Ids change in place, so the next search sees them: 5, 5, 5 with all replacements free
    // becomes 5, LeadHurtUP, LeadCritHurtUP, and the result is 2.
    for (SkillModelItem& skill : hero.heroSkills) {
        if (seen.insert(skill.id).second)
            continue;
        ++duplicates;
        const auto free = std::ranges::find_if(
            Replacements, [&](const Replacement& replacement) { return !hero.GetSkill(replacement.id); });
        if (free == std::end(Replacements))
            continue;
        Log::Info(fmt::format("{}有重复技能:{} 更改为:{}", hero.name, skill.id, free->name));
        skill.id = static_cast<int32_t>(free->id);
    }
    if (duplicates > 0)
        Log::Info(fmt::format("佣兵[{}]补了{}个转换石", hero.name, duplicates));
    return duplicates;
}

void MakeUpForDuplicateSkills() {
    int64_t stones = 0;
    for (Hero& hero : Global::heroModel->heroList)
        stones += ReplaceDuplicateSkills(hero);
    if (stones > 0) {
        Log::Info(fmt::format("一共补了:{}", stones));
        Global::bagModel->AddResource(Define::ResourceType::JiNengZhuanHuanShi, stones);
    }
}

void GradeEpicWords() {
    ForEachItem([](Equipment& item) {
        // Only words still at the default grade are raised, so repeated calls change nothing
        // further.
        for (EquipmentWord& word : item.shishiWord)
            if (word->Level() == Define::WordQualify{})
                word->SetLevel(Define::WordQualify::Normal);
    });
}

} // namespace

void errPrevent() {
    UserModel& user = *Global::userModel;
    // Must come before the migrations, because ConvertBossHitPoints dereferences the current boss.
    RepairCurrentBoss();
    if (user.money2 < 0)
        user.money2 = 0;
    // std::exchange sets the flag and returns its old value, so each step runs once per profile.
    // The flag is set before the step runs, so a step that throws is not tried again on this
    // profile.
    for (const Migration& migration : Migrations)
        if (!std::exchange(user.*migration.isDone, true))
            migration.run();

    RepairWearers();
    if (user.createTime == 0) // from before the time was kept
        user.createTime = Util::DateTimeToTimestamp(GameTime::FromCalendar({2021, 6, 1}).value());
    if (Global::recruitModel->recuritAvalibleSkill.empty())
        Global::recruitModel->WantEverySkill();
    if (user.UID.empty())
        user.UID = Util::GenUID();
    GrantGrowSkill();

    SkillFilter& filter = Global::bossModel->skillFilter;
    // A filter with an id and a round but no recorded skills is only half filled, so it is
    // cleared.
    if (filter.id != 0 && filter.round != 0 && filter.recordSkills.empty())
        filter.Clean();
    // Merging adds the blessings that the profile lacks and leaves those it has untouched.
    user.zhufu.merge(NewBlessings());
    MakeUpForDuplicateSkills();
    GradeEpicWords();
}

void SkipMigrations(UserModel& user) {
    for (const Migration& migration : Migrations)
        user.*migration.isDone = true;
}
