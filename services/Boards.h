#pragma once

#include "core/API.h"
#include "services/Context.h"

// The rank boards and the assist character, both drawn from the records that players have sent.
namespace Services {

/// The members of API::RankData that a board shows. No other is ever told to another player.
struct BoardRow {
    int32_t headImgID = 0;
    std::string name;
    int32_t round = 0;
    int32_t bossID = 0;
    int64_t level = 0;

    void Serialize(Archive& archive);
};

/// API::ResponseRankList, with those rows.
struct Board : API::Response {
    int32_t selfRank = -1;
    int32_t days = 0;
    std::vector<BoardRow> listData;

    void Serialize(Archive& archive);
};

API::Response SubmitRank(const Context& context, const API::RequestTop& request);
Board ListBoard(const Context& context, const API::RequestRankList& request);
/// Picks any other player on the board of progress.
API::CallingAssistResponse CallAssist(const Context& context, const API::CallingAssistRequest& request);

} // namespace Services
