/*
 * Works through the game's pages by fixed rules, calling the game's own actions on the global
 * models. LookAround runs the steps in order, and each finds the models as the one before left
 * them. Apart from the recipes, which do not change, the count of crafted items is all that a
 * Player carries from one look to the next.
 */
#include "playthrough/Player.h"

#include "core/Global.h"
#include "core/Prompter.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "economy/Chest.h"
#include "economy/ShopModel.h"
#include "economy/SignIn.h"
#include "economy/Temple.h"
#include "equipment/BagActions.h"
#include "equipment/BagModel.h"
#include "equipment/ItemActions.h"
#include "heroes/HeroActions.h"
#include "heroes/HeroFormulas.h"
#include "heroes/HeroModel.h"
#include "heroes/RecruitModel.h"
#include "heroes/Recruiting.h"
#include "heroes/SkillActions.h"

#include <algorithm>
#include <set>

namespace {

using Define::EquipmentType;
using Define::PropType;
using Define::SkillID;

/// By their place in the shop.
enum Good { Diamonds, AutoAttack, DoubleAttack, Stones };

/// What a level of a skill's cap is worth in a recruit. The other skills count for nothing.
const std::map<SkillID, int32_t> SkillWorth = {
    {SkillID::FatalSkill, 10},  {SkillID::GoldSeacher, 4},  {SkillID::GroupHurtUP, 3},
    {SkillID::TieJiang, 2},     {SkillID::AddSpeed, 2},     {SkillID::TreasureSeacher, 2},
    {SkillID::GroupSpeedUP, 1}, {SkillID::WeapenExpert, 1}, {SkillID::LeadHurtUP, 1}};

// The one property by which Strength compares items of a type. Strength throws for a type that is
// not listed here.
const std::map<EquipmentType, PropType> MainProp = {{EquipmentType::Weapon, PropType::Attack},
                                                    {EquipmentType::Armor, PropType::Crit},
                                                    {EquipmentType::Boots, PropType::SpeedLevel},
                                                    {EquipmentType::Ring, PropType::CritHurt}};

/// Gold is put by for a recruit who costs no more than this many levels.
constexpr int32_t LevelsPerRecruit = 20;
/// How much better an item has to be to replace one that stones were spent on.
constexpr double EnhancedMargin = 1.3;
constexpr int32_t DearestBagExpansion = 4000;

std::vector<Hero>& Party() {
    return Global::heroModel->heroList;
}

void Buy(Good good) {
    IShopItem& item = *Global::shopModel->shopItem.at(good);
    item.Reflush();
    Util::Report(ShopModel::Buy(item));
}

void TakeGifts() {
    // A reference, so each counter below is read as the earlier gifts left it.
    const UserModel& user = *Global::userModel;
    Util::Report(SignIn::Claim(user.dailyRewardStep));
    if (Chest::Open())
        Util::Report(Chest::Take(user.treasureRandomReward));
    if (user.todayFreeVideoTimes2.Get() > 0)
        Buy(Diamonds);
    if (user.freeAutoAttackTimes > 0)
        Buy(AutoAttack);
    if (user.freeDoubleAttackTimes > 0)
        Buy(DoubleAttack);
}

// One expansion or one purchase is tried in a look, not both: at a cost of 4000 the bag is still
// expanded, at 4001 Stones are bought instead.
void SpendDiamondsAndTitanStones() {
    if (BagActions::ExpandCost() <= DearestBagExpansion)
        Util::Report(BagActions::Expand());
    else
        Buy(Stones);
    for (const ZhuFuType type : {ZhuFuType::ZhanShenZhuFu, ZhuFuType::LiShenZhuFu, ZhuFuType::JingQianZhuFu})
        Util::Report(Temple::Upgrade(type));
}

// Counts the cap of each skill, not its present level: FatalSkill with a cap of 5 and GoldSeacher
// with a cap of 3 give 10 * 5 + 4 * 3 = 62.
int32_t RecruitWorth(const Hero& hero) {
    int32_t worth = 0;
    for (const SkillModelItem& skill : hero.heroSkills)
        worth += ValueOrZero(SkillWorth, SkillID{skill.id}) * skill.maxLevel;
    return worth;
}

/// Null while the party is full or nobody is worth hiring.
const Hero* WantedRecruit() {
    Recruiting::RefreshIfDue();
    if (!Global::heroModel->CanJoin())
        return nullptr;
    const std::vector<Hero>& waiting = Global::recruitModel->waitRecruitHeros;
    const auto best = std::ranges::max_element(waiting, {}, RecruitWorth);
    // The result points into the waiting list, so it holds only until that list changes.
    if (best != waiting.end() && RecruitWorth(*best) > 0)
        return &*best;
    // Even when this brings new candidates the result is null; they are considered at the next
    // look.
    Util::Report(Recruiting::PaidRefresh());
    return nullptr;
}

// Hires the wanted recruit at once if that is possible. Otherwise the price is remembered, and
// levelling stops while gold is to be saved for it.
void SpendGold() {
    std::optional<BigInt> recruitPrice;
    if (const Hero* recruit = WantedRecruit()) {
        if (Recruiting::CanHire(recruit->id))
            Util::Report(Recruiting::Hire(recruit->id));
        else
            recruitPrice = Util::QueryHeroCost(*recruit).ToBigInt();
    }
    for (;;) {
        // Chosen anew for each level, which keeps the party even. The party must not be empty.
        const Hero& lowest = *std::ranges::min_element(Party(), {}, &Hero::level);
        const BigInt levelPrice = HeroActions::CalcMuiltyUpgradeCost(lowest.level).cost;
        // For a recruit at 1000, a level price of 40 still goes ahead, as 20 levels cost 800, but
        // 50 stops the loop. With nobody to save for, only a refused LevelUp ends it.
        if ((recruitPrice && *recruitPrice <= levelPrice * LevelsPerRecruit) ||
            !HeroActions::LevelUp(lowest.id))
            return;
    }
}

// Tries each skill once, so none rises by more than one upgrade a look.
void RaiseSkills() {
    for (const Hero& hero : Party()) {
        for (size_t index = 0; index < hero.heroSkills.size(); ++index) {
            if (const SkillSlot slot{hero.id, index}; SkillActions::OffersUpgrade(slot))
                Util::Report(SkillActions::Upgrade(slot));
        }
    }
}

/// The fatal strike outweighs everything else that a hero can have.
std::vector<const Hero*> HardestHittersFirst() {
    // These point into the party's own list and hold only while no hero joins or leaves.
    std::vector<const Hero*> heroes;
    for (const Hero& hero : Party())
        heroes.push_back(&hero);
    SortDescending(heroes.begin(), heroes.end(), [](const Hero* hero) {
        const SkillModelItem* fatal = hero->GetSkill(SkillID::FatalSkill);
        return fatal ? fatal->level : 0;
    });
    return heroes;
}

// The main property, raised by the word's value in percent: 200 with a value of 15 gives 230. Main
// properties differ by type, so only items for the same slot can be compared.
double Strength(const Equipment& item) {
    const double sharpness = 1 + item.WordValue(Define::WordID::HurtUpWord) * 0.01;
    return ValueOrZero(item.baseProps, MainProp.at(item.type)).ToDouble() * sharpness;
}

// An empty slot gives 0, and Equip asks for more than this, so an item of strength 0 is not put
// on. A worn item of 100 that has been enhanced gives 130.
double StrengthToBeat(const Hero& hero, EquipmentType slot) {
    const auto worn = hero.equipments.find(slot);
    if (worn == hero.equipments.end())
        return 0;
    return Strength(worn->second) * (worn->second.enhanceLevel > 0 ? EnhancedMargin : 1);
}

void Equip() {
    for (const EquipmentType slot : Define::EquipmentTypes) {
        // Items for other slots count as 0, so a bag with nothing for this slot yields a best item
        // that fails the test below.
        const auto strength = [&](const Equipment& item) { return item.type == slot ? Strength(item) : 0; };
        const std::vector<Equipment>& bag = Global::bagModel->equipmentList;
        auto best = std::ranges::max_element(bag, {}, strength);
        for (const Hero* hero : HardestHittersFirst()) {
            // A hero who would gain nothing leaves the item to the next one.
            if (best != bag.end() && strength(*best) > StrengthToBeat(*hero, slot)) {
                Util::Report(ItemActions::Equip(hero->id, best->serial));
                // Equipping changes the bag, so the old iterator cannot be relied on for the next
                // hero.
                best = std::ranges::max_element(bag, {}, strength);
            }
        }
    }
}

/// One hero after the other, and on each the cheapest step first.
void Enhance() {
    for (const Hero* hero : HardestHittersFirst()) {
        for (;;) {
            // Rebuilt after each step, which changes the costs. Of two items at the same cost only
            // the first gets in; the other has its turn in a later pass.
            std::map<int64_t, ItemSerial> byCost;
            for (const auto& [slot, item] : hero->equipments) {
                if (item.enhanceLevel < item.EnhanceCap())
                    byCost.emplace(ItemActions::NextEnhanceCost(item), item.serial);
            }
            if (byCost.empty())
                break;
            // A refusal ends the round for the whole party, so nothing is spent on a lesser hitter
            // while a harder one still has an item below its cap.
            if (!ItemActions::Enhance(byCost.begin()->second))
                return;
        }
    }
}

} // namespace

// The order matters: Equip comes before the leftovers in the bag are decomposed, and Enhance comes
// last, so that it works on what is worn after crafting.
void Player::LookAround() {
    TakeGifts();
    SpendDiamondsAndTitanStones();
    SpendGold();
    RaiseSkills();
    Equip();
    Craft();
    DecomposeLeftovers();
    Enhance();
}

void Player::Craft() {
    for (const Crafting::Recipe& recipe : recipes) {
        // Each recipe is repeated until Craft refuses. Equipping in between lets the heroes take a
        // new piece before the next selection.
        while (Crafting::Craft(Crafting::Select(recipe))) {
            ++craftedItems;
            Equip();
        }
    }
}

// One unenhanced copy of each material stays.
void Player::DecomposeLeftovers() const {
    // Being a set, it keeps one copy of a material even if several recipes use it.
    std::set<int32_t> wanted;
    for (const Crafting::Recipe& recipe : recipes) {
        for (const Equipment& material : recipe.materials)
            wanted.insert(material.id);
    }
    // Collected first, because decomposing changes the list that is being read here.
    std::vector<ItemSerial> leftovers;
    for (const Equipment& item : Global::bagModel->equipmentList) {
        // The erase gives 1 for the first plain copy and 0 afterwards: of three, one stays and two
        // go. An enhanced copy is caught before the erase and does not use up the place.
        if (item.enhanceLevel > 0 || wanted.erase(item.id) == 0)
            leftovers.push_back(item.serial);
    }
    for (const ItemSerial serial : leftovers)
        Util::Report(ItemActions::Decompose(serial));
}
