#pragma once

#include "core/API.h"
#include "core/WebRequest.h"
#include "platform/ui/RecyclingList.h"
#include "widgets/BaseDialog.h"

/// One row of a board: a place, a portrait, a name and what the board ranks by.
class RankItem final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/RankItem";

    /// `rank` counts from 0, and is negative for a player who is not on the board.
    void Show(int64_t rank, const API::RankData& rankData, Define::RankType rankType) const;
};

/// One of the three boards at a time, with the player's own row below it. A server may send a board of any
/// length, so only the rows in view are made.
class RankDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/RankDialog";

private:
    void Start() override;
    void RequestRankList(Define::RankType type);
    void ShowBoard(const API::ResponseRankList& board, Define::RankType type);

    RecyclingList<RankItem>* list = nullptr;
    RankItem* ownRow = nullptr;
    std::vector<API::RankData> rows;
    Define::RankType rowsType = Define::RankType::DaShenBang;
    Label daysNoticeText;
    /// The board asked for last: the reply to an earlier one is of no use, nor any once the dialog has gone.
    WebRequest::Scope boardRequest;
};

/// The way to the boards on the main screen.
class RankButton final : public Component {
    void Start() override { DialogView::OpenOnClick<RankDialog>(Find<Button>("Button")); }
};
