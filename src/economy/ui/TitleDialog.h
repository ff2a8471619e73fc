#pragma once

#include "widgets/BaseDialog.h"

/// The list of the player's titles. It has no entries yet: it only logs their names.
class TitleDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/TitleDialog";
    /// The row of one title, for the day when titles can be earned.
    static constexpr std::string_view ItemTemplate = "Prefabs/Title/TitleItem";

private:
    void Start() override;

    Node tilesContailner;
};

/// Makes its child "Button" open the titles. It stands in the main screen's right side bar.
class TitleWidget final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/Title/TitleWidget";

private:
    void Start() override { DialogView::OpenOnClick<TitleDialog>(Find<Button>("Button")); }
};
