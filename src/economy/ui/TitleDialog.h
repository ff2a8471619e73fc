#pragma once

#include "widgets/BaseDialog.h"

/// The list of the player's titles. It has no entries yet: it only logs their names.
class TitleDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/TitleDialog";

private:
    void Start() override;
};

/// Makes its child "Button" open the titles. The main screen has none.
class TitleWidget final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/Title/TitleWidget";

private:
    void Start() override { DialogView::OpenOnClick<TitleDialog>(Find<Button>("Button")); }
};
