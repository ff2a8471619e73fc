/*
 * Runs kept selects against a database in a temporary folder, checking the values they return and
 * what they leave behind when a Database goes out of scope. One test holds many statements at once
 * over several transactions. The other abandons a select midway, then writes through a separate
 * connection and counts the rows through a new Database.
 */
#include "services/Database.h"
#include "support/TempDir.h"

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Services::Database;

TEST(DatabaseTest, KeptStatementsBeyondWhatAConnectionKeepsAllAnswerAtOnce) {
    TempDir folder;
    const Services::Context context{.dataDir = folder.path};
    constexpr int Statements = 20;
    // The same texts again in later transactions, which find those kept on the connection.
    for (int transaction = 0; transaction < 3; ++transaction) {
        Database database(context, Database::Reads);
        std::vector<SQLite::Statement*> statements;
        for (int index = 0; index < Statements; ++index)
            statements.push_back(
                &database.SelectKept(fmt::format("select ?1 + {}", index), transaction * 100));
        // Stepping starts only after all the selects are bound, so a statement reused for a later
        // text would give a wrong sum; transaction 2, index 5 must read 205.
        for (int index = 0; index < Statements; ++index) {
            ASSERT_TRUE(statements[index]->executeStep());
            EXPECT_EQ(statements[index]->getColumn(0).getInt(), transaction * 100 + index);
        }
    }
}

TEST(DatabaseTest, AKeptStatementLeftUnreadHoldsNoTransactionOpen) {
    TempDir folder;
    const Services::Context context{.dataDir = folder.path};
    const auto count = [&] {
        Database database(context, Database::Reads);
        SQLite::Statement& statement = database.SelectKept("select count(*) from standing");
        statement.executeStep();
        return statement.getColumn(0).getInt();
    };
    // Another program writes beside the services.
    const auto add = [&](const std::string& uid) {
        // Without the create flag this open fails if the file is missing, so count() has to run
        // first.
        SQLite::Database(folder.path + "/services.db", SQLite::OPEN_READWRITE)
            .exec("insert into standing values ('" + uid + "', '', 101, 0, 1, 1, '1', 0)");
    };
    ASSERT_EQ(count(), 0);
    add("first");
    int players = 1;
    for (const Database::Access access : {Database::Reads, Database::Writes}) {
        {
            Database database(context, access);
            // The first of its two rows.
            database.SelectKept("select * from standing, (select 1 union all select 2)").executeStep();
            if (access == Database::Writes)
                database.Commit();
        }
        // The name takes the old value and the check the new one: "after 1" is added, then 2 rows
        // are expected.
        add(fmt::format("after {}", players++));
        EXPECT_EQ(count(), players) << (access == Database::Reads ? "reads" : "writes");
    }
}

} // namespace
