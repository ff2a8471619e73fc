#pragma once

#include "equipment/Crafting.h"

#include <vector>

/// A plain player, who does only what the screens offer and never watches a video. It hires the best recruit
/// on offer and keeps every hero for good, levels the party evenly, and gives the best items and all stones
/// to those who hit hardest. It never smelts, refines or promotes, and never refreshes a boss's skills.
class Player {
public:
    /// Goes through every page once.
    void LookAround();

    int32_t CraftedItems() const { return craftedItems; }

private:
    void Craft();
    void DecomposeLeftovers() const;

    const std::vector<Crafting::Recipe> recipes = Crafting::Recipes();
    int32_t craftedItems = 0;
};
