#include "core/SqliteService.h"

#include "platform/Files.h"
#include "platform/Machine.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <atomic>

int32_t SqlRow::Int(const char* column) const {
    return statement.getColumn(column).getInt();
}

std::string SqlRow::Text(const char* column) const {
    return statement.getColumn(column).getString();
}

SqliteService::SqliteService(std::string_view name) {
    const std::string destination = Machine::Current().DataPath(name);
    const std::string packaged = Files::Read(Machine::AssetPath(name));
    // An identical copy is left alone, so that the game still starts on a full disk.
    if (!Files::Exists(destination) || Files::Read(destination) != packaged)
        Files::WriteAtomically(destination, packaged);
    connection =
        std::make_unique<SQLite::Database>(destination, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Holding the read lock spares every query its system calls. SQLite opens lazily, so this also finds a
    // damaged file now and not in the middle of a fight.
    connection->exec("pragma locking_mode = exclusive; select count(*) from sqlite_master");
}

SqliteService::~SqliteService() = default;

namespace {

std::atomic<int64_t> queriesRun;

} // namespace

int64_t SqliteService::QueriesRun() {
    return queriesRun;
}

void SqliteService::ForEachRow(const std::string& sql, std::initializer_list<int64_t> parameters,
                               const std::function<void(const SqlRow&)>& visit) {
    ++queriesRun;
    std::unique_ptr<SQLite::Statement>& statement = prepared[sql];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(*connection, sql);
    statement->tryReset();
    int index = 0;
    for (const int64_t parameter : parameters)
        statement->bind(++index, parameter);
    while (statement->executeStep())
        visit(SqlRow(*statement));
}
