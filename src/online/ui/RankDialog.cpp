/*
 * Requests the chosen board and shows it in a recycling list. The list holds no data: it calls
 * back with an index, and the callback reads `rows` and `rowsType`. Those two must therefore
 * change before ReloadData announces a new length. Choosing another board empties the list and
 * replaces the pending request.
 */
#include "online/ui/RankDialog.h"

#include "core/Global.h"
#include "core/Saturate.h"
#include "core/Sprites.h"
#include "core/UserModel.h"
#include "online/RankBoard.h"

#include <fmt/core.h>

namespace {

using Define::RankType;

constexpr int32_t Medals = 3;

const std::map<RankType, std::string_view> BoardToggles = {
    {RankType::XinRenWang, "Panel/Head/XinShouWang"},
    {RankType::DaShenBang, "Panel/Head/DaShenBang"},
    {RankType::DengJiBang, "Panel/Head/DengJiBang"},
};

} // namespace

void RankItem::Show(int64_t rank, const API::RankData& rankData, RankType rankType) const {
    Find<Label>("Rank/Text").SetText(rank < 0 ? "?" : std::to_string(rank + 1));
    const auto medal = Find<Image>("Rank/Image");
    // Rank 0 reads "1" with medal_1, rank 2 reads "3" with medal_3, rank 3 has no medal, and -1
    // reads "?". Visibility is set either way because a recycled row still carries its last
    // player's medal.
    const bool hasMedal = rank >= 0 && rank < Medals;
    medal.SetVisible(hasMedal);
    if (hasMedal)
        medal.SetSprite(fmt::format("Texture/Common/medal_{}", rank + 1));
    Find<Image>("HeadImage").SetSprite(Util::AvatarPathOfHeadID(rankData.headImgID));
    Find<Label>("Name").SetName(rankData.name);
    Find<Label>("Info").SetText(RankBoard::InfoOf(rankData, rankType));
}

void RankDialog::Start() {
    BaseDialog::Start();
    CloseOnClick("Panel/Bottom/Close");
    list = &Attach<RecyclingList<RankItem>>(Find("Panel/Scroll"), [this](RankItem& row, int index) {
        row.Show(index, rows.at(static_cast<size_t>(index)), rowsType);
    });
    ownRow = &Attach<RankItem>(Find("Panel/SelfRank/RankItem"));
    daysNoticeText = Find<Label>("Panel/Bottom/XinRenWangNotice");
    for (const auto& [type, path] : BoardToggles)
        Find<Toggle>(path).OnChosen([this, chosen = type] { RequestRankList(chosen); });

    const RankType remembered = Global::userModel->chooseRankType;
    // A remembered type without a toggle would make `at` throw below.
    const RankType first = BoardToggles.contains(remembered) ? remembered : RankType::DaShenBang;
    Find<Toggle>(BoardToggles.at(first)).SetOn(true);
    RequestRankList(first);
}

void RankDialog::RequestRankList(RankType type) {
    daysNoticeText.SetVisible(type == RankType::XinRenWang);
    // Cleared together with the list's length, or the list could ask for a row that `rows.at` no
    // longer has.
    rows.clear();
    list->ReloadData(0);
    Find<ScrollView>("Panel/Scroll").SetScrollPosition(0);
    // Drops the earlier request, whose late reply could otherwise put another board under this
    // toggle.
    boardRequest.Clear();
    RankBoard::Request(type, Guarded([this, type](const auto& board) {
                           if (!board)
                               return;
                           if (board->code == API::Success)
                               ShowBoard(*board, type);
                           else
                               Find<Label>("Panel/LoadMask/Notice").SetText("对不起,加载失败了,请稍后再试");
                       }),
                       boardRequest);
}

void RankDialog::ShowBoard(const API::ResponseRankList& board, RankType type) {
    // Copied, since rows are still filled from it while the player scrolls, long after the reply.
    rows = board.listData;
    rowsType = type;
    list->ReloadData(Saturate<int>(rows.size()));
    ownRow->Show(board.selfRank, RankBoard::OwnRow(), type);
    Find("Panel/LoadMask").SetVisible(false);
    if (type == RankType::XinRenWang)
        daysNoticeText.SetText(fmt::format("显示{}天内新进入游戏的玩家进度排行", board.days));
}
