#pragma once

#include "services/Context.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <list>
#include <memory>
#include <string_view>
#include <vector>

namespace Services {

/// Bytes that are stored as they are, and not as text.
struct Blob {
    std::string_view bytes;
};

/// One transaction on "services.db"; what has not been committed when it ends is undone.
///
/// A request that only reads takes no lock that a writer waits for, nor waits for one: the file keeps a
/// write-ahead log, so a read sees the last commit while another request writes. A request that writes takes
/// the write lock before it reads, so that nothing changes between what it checks and what it writes, and
/// requests that write wait for each other in one line.
///
/// Connections stay open between requests, and the first is opened by the first request that needs it, so
/// starting costs nothing. A connection is closed when its request fails, and all are when the file has been
/// replaced or its permissions changed, so a file that is damaged or cannot be written fails only the
/// requests that need it, and one that has been mended works again at once. A thread holds at most one of
/// these at a time.
class Database {
public:
    enum Access { Reads, Writes };

    Database(const Context& context, Access access);

    /// For a process that only serves. SQLite counts the memory in use under one lock for every allocation of
    /// every connection, which makes parallel requests wait in line; this leaves the count out. It must come
    /// before any other use of SQLite, while the process has one thread; later it does nothing.
    static void PrepareServingProcess();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// The statement, ready for its first executeStep.
    template <class... Values>
    SQLite::Statement Select(const std::string& sql, const Values&... values) {
        SQLite::Statement statement(connection, sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, values), ...);
        return statement;
    }

    /// As Select, for a statement that costs much more to prepare than to run: the connection keeps it
    /// prepared for the requests to come, and this resets it when it ends. It is the same statement each time
    /// that this asks for the same text, so read its rows before asking again.
    template <class... Values>
    SQLite::Statement& SelectKept(const std::string& sql, const Values&... values) {
        SQLite::Statement& statement = Kept(sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, values), ...);
        return statement;
    }

    template <class... Values>
    bool Finds(const std::string& sql, const Values&... values) {
        return Select(sql, values...).executeStep();
    }

    /// Returns how many rows were changed.
    template <class... Values>
    int Run(const std::string& sql, const Values&... values) {
        return Select(sql, values...).exec();
    }

    void Commit() { connection.exec("commit"); }

private:
    template <class Value>
    static void Bind(SQLite::Statement& statement, int index, const Value& value) {
        statement.bind(index, value);
    }
    static void Bind(SQLite::Statement& statement, int index, Blob blob) {
        statement.bind(index, blob.bytes.data(), static_cast<int>(blob.bytes.size()));
    }

    SQLite::Statement& Kept(const std::string& sql);

    struct Lease;
    std::unique_ptr<Lease> lease;
    SQLite::Database& connection;
    /// The statements that the connection keeps and this has used, to be reset when it ends, and those that
    /// it had no room to keep, which end with it.
    std::vector<SQLite::Statement*> used;
    std::list<SQLite::Statement> unkept;
    /// Those that were already on their way when this began, and are no failure of its own.
    int exceptionsBefore;
};

} // namespace Services
