/*
 * Holds the equipment rows, recipes, sets and special props of the game data against the rules
 * that bag search, crafting and sets depend on. The tests read rows through Global::db or finished
 * lookups and name the offending row, recipe or set in the message. The first test also sets the
 * processed boss, because FindEquipment takes its level band from there.
 */
#include "core/SqliteService.h"
#include "equipment/Crafting.h"
#include "equipment/Formula.h"
#include "equipment/SpecialProp.h"
#include "support/GameTest.h"

namespace {

using GameDataTest = GameTest;

TEST_F(GameDataTest, EverySearchBandOfEverySlotHoldsAFind) {
    for (int32_t progress = 1; progress <= Define::BossesPerRound; ++progress) {
        Bosses().processBossID = progress;
        for (const Define::EquipmentType slot : Define::EquipmentTypes) {
            const std::vector<Equipment> found = BagModel::FindEquipment(static_cast<int32_t>(slot));
            ASSERT_EQ(found.size(), 1u) << "boss " << progress << ", slot " << static_cast<int>(slot);
            // Boss 3 allows weapons from level 12 to 17 and the other slots from 12 to 22.
            const int32_t width = slot == Define::EquipmentType::Weapon ? 5 : 10;
            EXPECT_EQ(found[0].type, slot);
            EXPECT_TRUE(found[0].level >= 4 * progress && found[0].level <= 4 * progress + width);
        }
    }
}

TEST_F(GameDataTest, EveryRecipeCanBeMadeAndIsWorthMaking) {
    for (const Formula& row : Global::db->FindAll<Formula>()) {
        ASSERT_TRUE(Equipment::FindRow(row.itemID)) << row.itemID;
        ASSERT_TRUE(Equipment::FindRow(row.meterialID)) << row.meterialID;
    }
    const std::vector<Crafting::Recipe> recipes = Crafting::Recipes();
    EXPECT_GE(recipes.size(), 12u);
    for (const auto& [result, materials] : recipes) {
        EXPECT_LE(materials.size(), Crafting::MaxMaterials) << result.name;
        std::set<int32_t> seen;
        for (const Equipment& material : materials) {
            // insert reports false for an id met before, so a recipe may not ask for the same row
            // twice.
            EXPECT_TRUE(seen.insert(material.id).second) << result.name;
            EXPECT_TRUE(material.isFind) << material.name;
            EXPECT_GT(result.level, material.level) << result.name;
        }
    }
}

TEST_F(GameDataTest, BothSetsAreCompleteAndEveryRowIsSound) {
    std::map<int32_t, std::set<Define::EquipmentType>> pieces;
    for (const Equipment& row : Global::db->FindAll<Equipment>()) {
        EXPECT_NO_THROW(row.Validate()) << row.name;
        pieces[row.suitID].insert(row.type);
    }
    // A set without rows gets an empty entry from operator[] here and fails on its size instead of
    // throwing.
    for (const auto& [id, suit] : Global::suitPool)
        EXPECT_EQ(pieces[id].size(), Define::EquipmentTypes.size()) << id;
    for (const SpecialProp& prop : Global::db->FindAll<SpecialProp>())
        EXPECT_TRUE(Equipment::FindRow(prop.itemID)) << prop.itemID;
}

} // namespace
