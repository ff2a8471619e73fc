/*
 * Builds one row per recipe and keeps each recipe beside its row, so that later refreshes change
 * the masks and buttons without building the rows again. A tap checks the recipe anew, selects the
 * items, and crafts at once or after a confirmation. Both a refused tap and a finished attempt end
 * in flushData, which brings the rows in line with the bag.
 */
#include "equipment/ui/Combine.h"

#include "core/Global.h"
#include "equipment/BagModel.h"
#include "equipment/ui/ItemViews.h"

#include <fmt/core.h>

namespace {

// Indexes count from 0 but the prefab's slots from 1, so index 0 finds Item_1.
Node MaterialSlot(const Node& row, size_t index) {
    return row.Find(fmt::format("Formula/Item_{}", index + 1));
}

} // namespace

void Combine::Start() {
    BaseDialog::Start();
    for (const Crafting::Recipe& recipe : Crafting::Recipes())
        AddRow(recipe);
    flushData();
}

void Combine::AddRow(const Crafting::Recipe& recipe) {
    const Node row =
        Find<ScrollView>("Panel/FormulaList/Scroll").Content().Instantiate("Prefabs/Combine/FormulaItem");
    for (size_t index = 0; index < recipe.materials.size(); ++index) {
        const Node slot = MaterialSlot(row, index);
        slot.SetVisible(true);
        Attach<ItemWithNameView>(slot.Find("Item")).SetData(recipe.materials[index]);
    }
    Attach<ItemWithNameView>(row.Find("Formula/Result/Item")).SetData(recipe.result);
    // The recipe is captured by copy, so the handler does not depend on the rows vector, which may
    // move its elements as it grows.
    row.Find<Button>("CombineBtn").OnClick([this, recipe] { onClickCombine(recipe); });
    rows.emplace_back(recipe, row);
}

void Combine::flushData() const {
    for (const auto& [recipe, row] : rows) {
        // Each slot is judged on its own by item id: two slots for the same id both light up when
        // the bag holds a single such item. Whether the whole recipe can be made is left to
        // CanCraft below.
        for (size_t index = 0; index < recipe.materials.size(); ++index)
            MaterialSlot(row, index)
                .Find("Mask")
                .SetVisible(!Global::bagModel->HasValidItemWithID(recipe.materials[index].id));
        const bool canCraft = Crafting::CanCraft(recipe).isOk;
        row.Find("Formula/Result/Mask").SetVisible(!canCraft);
        row.Find("CombineBtn").SetVisible(canCraft);
    }
}

void Combine::onClickCombine(const Crafting::Recipe& recipe) {
    // The bag may have changed since the row was drawn, so the check is repeated, and a refusal
    // also refreshes the rows.
    if (!Util::Report(Crafting::CanCraft(recipe)))
        return flushData();
    // The selection is made before the question, so the items that the warning is about are the
    // ones then crafted.
    const Crafting::Selection selection = Crafting::Select(recipe);
    const auto craft = Guarded([this, selection] {
        Util::Report(Crafting::Craft(selection));
        flushData();
    });
    if (selection.warning.empty())
        craft();
    else
        DialogView::OpenConfirmDialog(
            {.title = "合成确认", .content = selection.warning, .onConfirm = craft});
}
