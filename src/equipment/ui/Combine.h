#pragma once

#include "equipment/Crafting.h"
#include "widgets/BaseDialog.h"

/// The crafting dialog: every recipe, with the materials that the bag holds lit up.
class Combine final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/CombineDialog";

private:
    void Start() override;
    void AddRow(const Crafting::Recipe& recipe);
    void flushData() const;
    void onClickCombine(const Crafting::Recipe& recipe);

    std::vector<std::pair<Crafting::Recipe, Node>> rows;
};
