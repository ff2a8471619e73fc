#include "services/Boards.h"

#include "BuildSettings.h"
#include "core/Archive.h"
#include "services/Characters.h"
#include "services/Crypto.h"

#include <fmt/core.h>

#include <limits>

namespace Services {
namespace {

enum RankType : int32_t { Newcomers = 1, Progress, Levels };

constexpr int32_t BoardLength = 100;
constexpr int32_t NewcomerDays = 7;
constexpr int64_t DaySeconds = 24 * 3600;
constexpr int64_t AnyTime = std::numeric_limits<int64_t>::min();
constexpr size_t MaxNameBytes = 128;
/// A head id is the sex times this, plus the number of the portrait.
constexpr int32_t HeadIDsPerSex = 100;

/// The standings of the characters made since ?1, each with its `place` from 1. Of equals, whoever sent a
/// record first stands higher.
std::string Ranked(int32_t type) {
    return fmt::format("(select *, row_number() over (order by {}, rowid) as place "
                       "from standing where created >= ?1)",
                       type == Levels ? "level desc" : "round desc, bossID desc, level desc");
}

API::RankData Decrypt(const API::RequestTop& request) {
    auto record = FromJson<API::RankData>(DecryptBase64(request.data, BuildSettings::RankKey).value_or(""));
    const bool isAttackNumber =
        !record.attack.empty() && record.attack.find_first_not_of("0123456789") == std::string::npos;
    const bool isReachable = API::RankBossIDs.Hold(record.bossID) && API::RankRounds.Hold(record.round) &&
                             API::RankLevels.Hold(record.level);
    if (!isAttackNumber || !isReachable || record.name.size() > MaxNameBytes)
        throw Refusal("排行数据有误");
    return record;
}

} // namespace

void BoardRow::Serialize(Archive& archive) {
    archive.Field("headImgID", headImgID).Field("name", name);
    archive.Field("round", round).Field("bossID", bossID).Field("level", level);
}

void Board::Serialize(Archive& archive) {
    Response::Serialize(archive);
    archive.Field("selfRank", selfRank).Field("days", days).Field("listData", listData);
}

API::Response SubmitRank(const Context& context, const API::RequestTop& request) {
    const API::RankData record = Decrypt(request);
    Database database(context, Database::Writes);
    Claim(database, record.uid, record.deviceID);
    database.Run("insert into standing values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) on conflict (uid) do update "
                 "set name = ?2, headImgID = ?3, round = ?4, bossID = ?5, level = ?6, attack = ?7",
                 record.uid, record.name, record.headImgID, record.round, record.bossID, record.level,
                 record.attack, record.charaCreateTime);
    database.Commit();
    return {};
}

Board ListBoard(const Context& context, const API::RequestRankList& request) {
    if (request.rankType < Newcomers || request.rankType > Levels)
        throw Refusal("没有这个排行榜");
    const int64_t since = request.rankType == Newcomers ? context.now - NewcomerDays * DaySeconds : AnyTime;
    Database database(context, Database::Reads);
    SQLite::Statement row = database.Select("select * from " + Ranked(request.rankType) +
                                                " where place <= ?2 or uid = ?3 order by place",
                                            since, BoardLength, request.uid);
    Board board{.days = NewcomerDays};
    while (row.executeStep()) {
        const int32_t place = row.getColumn("place").getInt();
        if (row.getColumn("uid").getString() == request.uid)
            board.selfRank = place - 1;
        if (place <= BoardLength)
            board.listData.push_back({.headImgID = row.getColumn("headImgID").getInt(),
                                      .name = row.getColumn("name").getString(),
                                      .round = row.getColumn("round").getInt(),
                                      .bossID = row.getColumn("bossID").getInt(),
                                      .level = row.getColumn("level").getInt64()});
    }
    return board;
}

API::CallingAssistResponse CallAssist(const Context& context, const API::CallingAssistRequest& request) {
    Database database(context, Database::Reads);
    SQLite::Statement row = database.Select("select * from " + Ranked(Progress) +
                                                " where place <= ?2 and uid <> ?3 order by random() limit 1",
                                            AnyTime, BoardLength, request.uid);
    if (!row.executeStep())
        throw Refusal("排行榜上还没有其他玩家");
    const int32_t headID = row.getColumn("headImgID").getInt();
    return {.info = {.name = row.getColumn("name").getString(),
                     .sex = headID / HeadIDsPerSex,
                     .headImgID = headID % HeadIDsPerSex,
                     .rank = row.getColumn("place").getInt(),
                     .attack = row.getColumn("attack").getString()}};
}

} // namespace Services
