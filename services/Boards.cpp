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

/// The first `?2` of a board, best first, read from the top of its index, with board 1 of the characters made
/// since `?1`.
///
/// Board 1's index lists the characters by the day that they were made, and each day in the board's order, so
/// the board reads every day of the week from its top and merges the days as it reads them: it reads a row of
/// each day more than it shows, however many are new. Only the first day holds characters made before `?1`,
/// in its earlier hours, and they are passed over. What was made after today, by a game whose clock runs
/// ahead, is read last and sorted.
std::string FirstOf(int32_t type) {
    if (type != Newcomers)
        return fmt::format("select * from standing order by {} limit ?2", OrderOf(type));
    const auto madeOn = [](const char* days, int32_t day) {
        return fmt::format("select rowid as sent, * from standing indexed by standing_newcomers_by_day "
                           "where created >= ?1 and created / {0} {1} ?1 / {0} + {2}",
                           DaySeconds, days, day);
    };
    std::string week;
    for (int32_t day = 0; day <= NewcomerDays; ++day)
        week += madeOn("=", day) + " union all ";
    return fmt::format("{} order by round desc, bossID desc, level desc, sent limit ?2",
                       week + madeOn(">", NewcomerDays));
}

std::vector<BoardRow> RowsOf(SQLite::Statement& row) {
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
    board.listData = RowsOf(database.SelectKept(FirstOf(request.rankType), since, BoardLength));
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
