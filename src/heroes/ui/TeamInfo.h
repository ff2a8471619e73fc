#pragma once

#include "widgets/BaseDialog.h"

/// What the party's skills and the blessings add up to, as it stood when the dialog was opened.
class TeamInfo final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/TeamInfoDialog";

private:
    void Start() override;
};
