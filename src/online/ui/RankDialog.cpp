#include "online/ui/RankDialog.h"

#include "core/Global.h"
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

/// `rank` counts from 0, and is negative for a player who is not on the board.
void FillRankData(int64_t rank, const Node& row, const API::RankData& rankData, RankType rankType) {
    row.Find<Label>("Rank/Text").SetText(rank < 0 ? "?" : std::to_string(rank + 1));
    const auto medal = row.Find<Image>("Rank/Image");
    const bool hasMedal = rank >= 0 && rank < Medals;
    medal.SetVisible(hasMedal);
    if (hasMedal)
        medal.SetSprite(fmt::format("Texture/Common/medal_{}", rank + 1));
    row.Find<Image>("HeadImage").SetSprite(Util::AvatarPathOfHeadID(rankData.headImgID));
    row.Find<Label>("Name").SetPlainText(rankData.name);
    row.Find<Label>("Info").SetText(RankBoard::InfoOf(rankData, rankType));
}

} // namespace

void RankDialog::Start() {
    BaseDialog::Start();
    CloseOnClick("Panel/Bottom/Close");
    list = Find<ScrollView>("Panel/Scroll");
    daysNoticeText = Find<Label>("Panel/Bottom/XinRenWangNotice");
    for (const auto& [type, path] : BoardToggles)
        Find<Toggle>(path).OnChosen([this, chosen = type] { RequestRankList(chosen); });

    const RankType remembered = Global::userModel->chooseRankType;
    const RankType first = BoardToggles.contains(remembered) ? remembered : RankType::DaShenBang;
    Find<Toggle>(BoardToggles.at(first)).SetOn(true);
    RequestRankList(first);
}

void RankDialog::RequestRankList(RankType type) {
    daysNoticeText.SetVisible(type == RankType::XinRenWang);
    list.Content().CleanAllChild();
    list.SetScrollPosition(0);
    RankBoard::Request(type, Guarded([this, type, request = ++requests](const auto& board) {
                           if (request != requests || !board)
                               return;
                           if (board->code == API::Success)
                               ShowBoard(*board, type);
                           else
                               Find<Label>("Panel/LoadMask/Notice").SetText("对不起,加载失败了,请稍后再试");
                       }));
}

void RankDialog::ShowBoard(const API::ResponseRankList& board, RankType type) {
    int64_t rank = 0;
    for (const API::RankData& entry : board.listData)
        FillRankData(rank++, list.Content().Instantiate("Prefabs/RankItem"), entry, type);
    FillRankData(board.selfRank, Find("Panel/SelfRank/RankItem"), RankBoard::OwnRow(), type);
    Find("Panel/LoadMask").SetVisible(false);
    if (type == RankType::XinRenWang)
        daysNoticeText.SetText(fmt::format("显示{}天内新进入游戏的玩家进度排行", board.days));
}
