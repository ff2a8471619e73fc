#pragma once

#include "core/Outcome.h"
#include "equipment/Equipment.h"

#include <vector>

// Crafting turns a recipe's materials into a freshly rolled item.
namespace Crafting {

/// The most that a recipe may list: the dialog has room for no more.
inline constexpr size_t MaxMaterials = 4;

/// The rows of the game data, not rolled.
struct Recipe {
    Equipment result;
    std::vector<Equipment> materials;
};

/// The very items that a craft would use up.
struct Selection {
    int32_t resultID = 0;
    std::vector<ItemSerial> items;
    /// What to ask the player first when some of them are enhanced; otherwise empty.
    std::string warning;
};

std::vector<Recipe> Recipes();

Outcome CanCraft(const Recipe& recipe);
/// For each material the first unenhanced copy in the bag, or else the last enhanced one; never a locked one.
Selection Select(const Recipe& recipe);
/// Refused unless every selected item is still in the bag and unlocked. Their enhancement is returned as
/// diamonds. Announces AddItem.
Outcome Craft(const Selection& selection);

} // namespace Crafting
