#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

/// One row of a result, read by column name.
class SqlRow {
public:
    explicit SqlRow(SQLite::Statement& current) : statement(current) {}

    int32_t Int(const char* column) const;
    std::string Text(const char* column) const;

private:
    SQLite::Statement& statement;
};

/// The game data: bosses, equipment and recipes. Nothing writes to it.
///
/// A record of a table declares `static constexpr std::string_view TableName` and
/// `static Record FromRow(const SqlRow&)`.
class SqliteService {
public:
    /// Copies the packaged file over any earlier copy in the data folder and opens it there. Throws on
    /// failure.
    explicit SqliteService(std::string_view name);
    ~SqliteService();

    template <class Record, class... Parameters>
    std::vector<Record> Query(const std::string& sql, Parameters... parameters) {
        std::vector<Record> records;
        ForEachRow(sql, {static_cast<int64_t>(parameters)...},
                   [&](const SqlRow& row) { records.push_back(Record::FromRow(row)); });
        return records;
    }

    /// The queries that every connection has run since the process began, for tests that count the work of
    /// a game rather than time it.
    static int64_t QueriesRun();

    template <class Record>
    std::vector<Record> FindAll() {
        return Query<Record>("select * from " + std::string(Record::TableName));
    }

private:
    void ForEachRow(const std::string& sql, std::initializer_list<int64_t> parameters,
                    const std::function<void(const SqlRow&)>& visit);

    std::unique_ptr<SQLite::Database> connection;
    /// A long absence runs the same search nearly two thousand times.
    std::map<std::string, std::unique_ptr<SQLite::Statement>> prepared;
};
