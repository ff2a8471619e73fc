#pragma once

#include "core/API.h"
#include "widgets/BaseDialog.h"

/// One of the three boards at a time, with the player's own row below it.
class RankDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/RankDialog";

private:
    void Start() override;
    void RequestRankList(Define::RankType type);
    void ShowBoard(const API::ResponseRankList& board, Define::RankType type);

    ScrollView list;
    Label daysNoticeText;
    /// Only the reply to the latest is shown.
    int32_t requests = 0;
};

/// The way to the boards on the main screen.
class RankButton final : public Component {
    void Start() override { DialogView::OpenOnClick<RankDialog>(Find<Button>("Button")); }
};
