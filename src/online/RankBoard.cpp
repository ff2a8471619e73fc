/*
 * Asks the server for a rank board and words the achievement in a row. OwnRow gives the player's
 * character the same record type as the server's rows, so InfoOf can describe both.
 */
#include "online/RankBoard.h"

#include "battle/BossModel.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/Sprites.h"
#include "core/UserModel.h"
#include "core/WebRequest.h"
#include "heroes/HeroModel.h"
#include "platform/Machine.h"

namespace RankBoard {

void Request(Define::RankType type, std::function<void(const std::optional<API::ResponseRankList>&)> done,
             WebRequest::Scope& scope) {
    UserModel& user = *Global::userModel;
    scope.Keep(WebRequest::Call(
        API::RequestRankList{user.UID, Machine::Current().deviceID, static_cast<int32_t>(type)},
        std::move(done)));
    user.chooseRankType = type;
}

API::RankData OwnRow() {
    const Hero& lead = Global::heroModel->GetLead();
    return {.headImgID = Util::HeadID(lead.sex, lead.headImgID),
            .name = lead.name,
            .round = Global::userModel->round,
            .bossID = Global::bossModel->processBossID,
            .level = lead.level};
}

std::string InfoOf(const API::RankData& row, Define::RankType type) {
    if (type == Define::RankType::DengJiBang)
        return Util::ToChinaNumber(row.level);
    // The row may come from the server, so its boss can be missing from the table; it then shows
    // as "?".
    const Boss* boss = BossModel::FindRow(row.bossID);
    const std::string name = boss ? boss->name : "?";
    // Round 0 shows the boss name alone; round 2 adds a second line, "(第2幻境)".
    return row.round == 0 ? name : fmt::format("{}\n(第{}幻境)", name, row.round);
}

} // namespace RankBoard
