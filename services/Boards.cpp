#include "services/Boards.h"

#include "BuildSettings.h"
#include "core/Archive.h"
#include "services/Characters.h"
#include "services/Crypto.h"

#include <fmt/core.h>

#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace Services {
namespace {

enum RankType : int32_t { Newcomers = 1, Progress, Levels };

constexpr int32_t BoardLength = 100;
/// Among how many of the first on board 2 those of board 1 are looked for first. The more are new, the fewer
/// have to be read to find them; reading this many costs as little as a board.
constexpr int32_t NewcomersAmongFirst = 1000;
constexpr int32_t NewcomerDays = 7;
constexpr int64_t DaySeconds = 24 * 3600;
constexpr int64_t AnyTime = std::numeric_limits<int64_t>::min();
constexpr size_t MaxNameBytes = 128;
/// A head id is the sex times this, plus the number of the portrait.
constexpr int32_t HeadIDsPerSex = 100;

/// Each board's order, best first. Of equals, whoever sent a record first stands higher: a record sent again
/// keeps its row, and so its rowid. The indexes of the file list the rows in these orders.
std::string OrderOf(int32_t type) {
    return type == Levels ? "level desc, rowid" : "round desc, bossID desc, level desc, rowid";
}

/// The first `?2` of a board, best first, read from the top of its index. Those of board 1, the characters
/// made since `?1`, are looked for among the first `?3` of board 2, where they stand when many are new.
std::string FirstOf(int32_t type) {
    if (type != Newcomers)
        return fmt::format("select * from standing order by {} limit ?2", OrderOf(type));
    return fmt::format("select * from (select rowid as sent, * from standing order by {} limit ?3) "
                       "where created >= ?1 order by round desc, bossID desc, level desc, sent limit ?2",
                       OrderOf(Progress));
}

/// The first `?2` of board 1 when they are not all among the first of board 2, which is when few are new.
/// They are found by the time that they were made, on an index that also holds their progress, so only the
/// rows that are shown are read from the table.
std::string FirstNewcomersByTime() {
    return fmt::format("select * from standing where rowid in (select rowid from standing indexed by "
                       "standing_newcomers where created >= ?1 order by {0} limit ?2) order by {0}",
                       OrderOf(Newcomers));
}

std::vector<BoardRow> RowsOf(SQLite::Statement&& row) {
    std::vector<BoardRow> rows;
    while (row.executeStep())
        rows.push_back({.headImgID = row.getColumn("headImgID").getInt(),
                        .name = row.getColumn("name").getString(),
                        .round = row.getColumn("round").getInt(),
                        .bossID = row.getColumn("bossID").getInt(),
                        .level = row.getColumn("level").getInt64()});
    return rows;
}

/// How many on the board stand above the standing at `?1` to `?4` (round, bossID, level and rowid), with
/// board 1 of the characters made since `?5`: a count on the board's index, of those ahead and of the equals
/// who sent a record first.
std::string CountAbove(int32_t type) {
    if (type == Levels)
        return "select (select count(*) from standing where level > ?3) + "
               "(select count(*) from standing where level = ?3 and rowid < ?4)";
    constexpr const char* ahead = "((round, bossID, level) > (?1, ?2, ?3) or (round = ?1 and bossID = ?2 and "
                                  "level = ?3 and rowid < ?4))";
    if (type == Newcomers)
        return fmt::format(
            "select count(*) from standing indexed by standing_newcomers where created >= ?5 and {}", ahead);
    return "select (select count(*) from standing where (round, bossID, level) > (?1, ?2, ?3)) + "
           "(select count(*) from standing where round = ?1 and bossID = ?2 and level = ?3 and rowid < ?4)";
}

/// The player's place on a board from 0, or -1 when the player is not on it.
int32_t PlaceOf(Database& database, int32_t type, int64_t since, const std::string& uid) {
    SQLite::Statement own =
        database.Select("select rowid, round, bossID, level, created from standing where uid = ?1", uid);
    if (!own.executeStep() || own.getColumn("created").getInt64() < since)
        return -1;
    const int32_t round = own.getColumn("round").getInt();
    const int32_t bossID = own.getColumn("bossID").getInt();
    const int64_t level = own.getColumn("level").getInt64();
    const int64_t rowid = own.getColumn("rowid").getInt64();
    SQLite::Statement count = type == Newcomers
                                  ? database.Select(CountAbove(type), round, bossID, level, rowid, since)
                                  : database.Select(CountAbove(type), round, bossID, level, rowid);
    count.executeStep();
    return count.getColumn(0).getInt();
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
    // A game sends its record again at random times, mostly unchanged. Such a record writes nothing: were it
    // written, the boards' indexes would be written again too.
    database.Run("insert into standing values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) on conflict (uid) do update "
                 "set name = ?2, headImgID = ?3, round = ?4, bossID = ?5, level = ?6, attack = ?7 "
                 "where (name, headImgID, round, bossID, level, attack) <> (?2, ?3, ?4, ?5, ?6, ?7)",
                 record.uid, record.name, record.headImgID, record.round, record.bossID, record.level,
                 record.attack, record.charaCreateTime);
    database.Commit();
    return {};
}

Board ListBoard(const Context& context, const API::RequestRankList& request) {
    if (request.rankType < Newcomers || request.rankType > Levels)
        throw Refusal("没有这个排行榜");
    const int64_t since = request.rankType == Newcomers ? context.now - NewcomerDays * DaySeconds : AnyTime;
    // One transaction, so that the rows and the place are of the same moment.
    Database database(context, Database::Reads);
    Board board{.days = NewcomerDays};
    if (request.rankType != Newcomers)
        board.listData = RowsOf(database.Select(FirstOf(request.rankType), since, BoardLength));
    else {
        board.listData = RowsOf(database.Select(FirstOf(Newcomers), since, BoardLength, NewcomersAmongFirst));
        if (board.listData.size() < static_cast<size_t>(BoardLength))
            board.listData = RowsOf(database.Select(FirstNewcomersByTime(), since, BoardLength));
    }
    board.selfRank = PlaceOf(database, request.rankType, since, request.uid);
    return board;
}

API::CallingAssistResponse CallAssist(const Context& context, const API::CallingAssistRequest& request) {
    std::vector<API::AssistInfo> others;
    {
        Database database(context, Database::Reads);
        SQLite::Statement row = database.Select(FirstOf(Progress), AnyTime, BoardLength);
        for (int32_t place = 1; row.executeStep(); ++place) {
            if (row.getColumn("uid").getString() == request.uid)
                continue;
            const int32_t headID = row.getColumn("headImgID").getInt();
            others.push_back({.name = row.getColumn("name").getString(),
                              .sex = headID / HeadIDsPerSex,
                              .headImgID = headID % HeadIDsPerSex,
                              .rank = place,
                              .attack = row.getColumn("attack").getString()});
        }
    }
    if (others.empty())
        throw Refusal("排行榜上还没有其他玩家");
    thread_local std::mt19937 random{std::random_device{}()};
    return {.info = std::move(others[std::uniform_int_distribution<size_t>(0, others.size() - 1)(random)])};
}

} // namespace Services
