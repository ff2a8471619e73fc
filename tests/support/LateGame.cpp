/*
 * Builds a late game by writing straight into the global models of a game that has already been
 * started. MakeLateGame sets the user's wealth and blessings, grows the party, fills the bag,
 * rebuilds the bonuses and spawns a boss; MakeFarm starts from that and changes the round, the
 * boss and the drop skills. Items are rolled from rows of the equipment table, so Global::db must
 * be open. Levels and rolls are drawn at random, so a repeatable game needs a fixed seed.
 */
#include "support/LateGame.h"

#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/SqliteService.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"

namespace {

using Define::PropType;
using Define::QualityType;
using Define::SuitID;

constexpr int32_t TopSpeed = 1'000'000; // also under a boss that slows by 99 %
constexpr std::array LongNames = {"余烬中的守望者", "欧阳飞雪·破晓", "MoonlightWalker"};

std::vector<Equipment> Rows(const std::string& condition) {
    return Global::db->Query<Equipment>("select * from equipment where " + condition);
}

/// A set piece comes out with the quality of a set, whichever is asked for.
Equipment Roll(Equipment item, QualityType quality) {
    item.qualityLevel = quality;
    item.InitPrepare();
    item.InitBaseProp();
    item.InitWords();
    // Asks the item, not the parameter, because the steps above may have turned it into a set
    // piece, which must skip this part.
    if (item.qualityLevel == QualityType::ShiShi) {
        item.InitShiShiWord();
        item.InitSkills();
    }
    item.enhanceLevel = Util::RandomRange(0, item.maxEnhanceLevel);
    return item;
}

/// Puts on a full set, or with SuitID{} the grandest items that can be found.
void Dress(Hero& hero, SuitID suit) {
    for (const Define::EquipmentType slot : Define::EquipmentTypes) {
        const std::string condition = "type = " + std::to_string(static_cast<int32_t>(slot)) +
                                      " and suitID = " + std::to_string(static_cast<int32_t>(suit));
        // Rows come in rising level, so back() is the highest. The table must hold at least one
        // row for each slot and suit; SuitID{} is 0, which stands for items outside the sets.
        Equipment item = Roll(Rows(condition + " order by level").back(), QualityType::ShiShi);
        item.equipToHero = hero.id;
        hero.equipments.insert_or_assign(slot, std::move(item));
    }
}

void Train(Hero& hero, const LateGame& shape) {
    // Round 40 passes 40000 plus a random part of up to 1000.
    hero.upgrade(shape.round * 1000 + Util::RandomRange(0, 1000));
    hero.baseProp[PropType::SpeedLevel] += shape.isAtTopSpeed ? TopSpeed : 0;
}

// The number settles all but the random rolls. Companion 5 keeps the name NewHero gave it, has
// qualify 3 - 1 = 2, and wears outfit 5 % 3 = 2, the one without a set.
Hero MakeCompanion(int32_t number, const LateGame& shape) {
    constexpr std::array Outfits = {SuitID::RongYanSuit, SuitID::KuangNuSuit, SuitID{}};
    const auto& skills = Define::SkillNames;

    Hero hero = Hero::NewHero();
    // Companions 0, 4 and 8 take the three names in order, and 12 would start over.
    if (number % 4 == 0)
        hero.name = LongNames[static_cast<size_t>(number / 4) % LongNames.size()];
    hero.qualify = Define::HeroQualify{3 - number % 4};
    // Dealt out in turn, so that six heroes have every skill between them.
    for (int32_t slot = 0; slot < Define::MaxHeroSkillCount; ++slot) {
        const auto dealt = static_cast<size_t>(number * Define::MaxHeroSkillCount + slot) % skills.size();
        hero.heroSkills.push_back({.id = static_cast<int32_t>(skills[dealt].first),
                                   .level = Define::DefaultMaxHeroSkillLevel - 2 * slot,
                                   .maxLevel = Define::DefaultMaxHeroSkillLevel});
    }
    Train(hero, shape);
    Dress(hero, Outfits[static_cast<size_t>(number) % Outfits.size()]);
    return hero;
}

void GrowParty(const LateGame& shape) {
    Hero& lead = Global::heroModel->GetLead();
    lead.name = "长夜尽头的守望人";
    lead.qualify = Define::HeroQualify::Leader;
    lead.heroSkills.front().level = Define::DefaultMaxHeroSkillLevel;
    // In the round LeadSecondSkillRound itself the cap is 1, and it grows by one a round. Earlier
    // it is 0 or less, and the lead goes without the skill.
    if (const int32_t cap = shape.round - Define::LeadSecondSkillRound + 1; cap > 0)
        lead.heroSkills.push_back(
            {.id = static_cast<int32_t>(Define::SkillID::GrowSkill), .level = 1, .maxLevel = cap});
    Train(lead, shape);
    Dress(lead, SuitID{});

    // The lead counts as one of the heroes, so 12 gives companions 0 to 10, and 1 gives none.
    for (int32_t number = 0; number < shape.heroes - 1; ++number)
        Global::heroModel->heroList.push_back(MakeCompanion(number, shape));
}

void FillBag(int32_t itemCount) {
    BagModel& bag = *Global::bagModel;
    const std::vector<Equipment> setPieces = Rows("suitID != 0");
    const std::vector<Equipment> others = Rows("suitID = 0");
    bag.equipmentList.clear();
    for (int32_t number = 0; number < itemCount; ++number) {
        // The qualities take turns, so the mix depends on the item count and not on chance; only
        // the row is drawn.
        const auto quality = Define::QualityTypes[static_cast<size_t>(number) % Define::QualityTypes.size()];
        const std::vector<Equipment>& rows = quality == QualityType::Suit ? setPieces : others;
        // Read again, because a copy of the row would share its serial.
        const int32_t row = ClampedAt(rows, Util::RandomIndex(rows)).id;
        bag.equipmentList.push_back(Roll(Equipment::FindRow(row).value(), quality));
        // Locks numbers 9, 19, 29 and so on, which makes 6 of 60.
        bag.equipmentList.back().isLock = number % 10 == 9;
    }
    // Expands the bag until it has at least ten places more than items: 70 for 60.
    while (Util::GetBagGridCount() < itemCount + 10)
        ++Global::userModel->expandBagTimes;

    for (const Define::ResourceType type : Define::ResourceTypes)
        bag.AddResource(type, type == Define::ResourceType::QiangHuaShi ? 9'876'543'210 : 1234);
}

} // namespace

void MakeLateGame(const LateGame& shape) {
    UserModel& user = *Global::userModel;
    user.round = user.curRound = shape.round;
    user.money2 = BigInt::Pow(10, 40) * 123'456;
    user.diamond2 = Decimal(23'456'789);
    user.taiTanShiNum = "54321";
    // The target follows the number of the type: type 3 is raised to level 30 or more, and a type
    // numbered 0 would stay as it is.
    for (auto& [type, blessing] : user.zhufu)
        while (blessing->Level() < 10 * static_cast<int32_t>(type))
            blessing->Upgrade();

    GrowParty(shape);
    FillBag(shape.bagItems);
    // Heroes, skills and items were written directly, so the bonuses are worked out only now that
    // all are in place.
    Global::heroModel->RebuildBonuses();

    BossModel& bosses = *Global::bossModel;
    bosses.processBossID = bosses.curChooseBossID = Define::BossesPerRound / 2;
    // Comes after the round and the boss numbers are set, so that the boss does not belong to the
    // old ones.
    bosses.curBossInfo = bosses.NewBoss();
}

void MakeFarm(int32_t dropSkillLevel) {
    MakeLateGame({.isAtTopSpeed = true});
    // Only curRound goes back; round stays at the 40 of the default shape.
    Global::userModel->curRound = 1;
    Global::bossModel->curChooseBossID = 2;
    Global::bossModel->curBossInfo = Global::bossModel->NewBoss();
    for (Hero& hero : Global::heroModel->heroList)
        for (SkillModelItem& skill : hero.heroSkills)
            if (Define::SkillID{skill.id} == Define::SkillID::EquipmentSeacher)
                skill.level = skill.maxLevel = dropSkillLevel;
    // The rebuild in MakeLateGame still saw the old skill levels.
    Global::heroModel->RebuildBonuses();
    Global::userModel->isAutoNextBoss = true;
}
