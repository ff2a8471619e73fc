#pragma once

#include "services/Context.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <string_view>

namespace Services {

/// Bytes that are stored as they are, and not as text.
struct Blob {
    std::string_view bytes;
};

/// One transaction on "services.db"; what has not been committed when it ends is undone.
///
/// The file is opened for each request that needs it. So starting costs nothing, a file that is damaged or
/// cannot be written fails only those requests, and one that has been mended works again at once.
class Database {
public:
    explicit Database(const Context& context);

    /// The statement, ready for its first executeStep.
    template <class... Values>
    SQLite::Statement Select(const std::string& sql, const Values&... values) {
        SQLite::Statement statement(connection, sql);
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

    SQLite::Database connection;
};

} // namespace Services
