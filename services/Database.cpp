#include "services/Database.h"

#include "services/Crypto.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <iterator>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Services {
namespace {

/// How long a writer waits for the one before it.
constexpr int BusyTimeoutMs = 5000;
constexpr size_t SecretBytes = 32;
/// The services use one data folder, and tests a few at once. Beyond this many, those of the least recently
/// used are closed.
constexpr size_t MaxFolders = 4;
/// How many statements a connection keeps prepared: more than the few that the services ask it to keep.
constexpr size_t MaxKeptStatements = 8;

/// The tables of the first version of the file.
constexpr const char* Schema = R"(
    create table secret (bytes blob not null);
    create table character (uid text primary key, deviceID text not null);
    create table account (
        name text primary key, salt blob not null, hash blob not null,
        lastLoginDeviceID text not null default '', boundUid text unique);
    create table login (account text not null, deviceID text not null, primary key (account, deviceID));
    create table save (uid text primary key, modified integer not null, bytes blob not null);
    create table standing (
        uid text primary key, name text not null, headImgID integer not null, round integer not null,
        bossID integer not null, level integer not null, attack text not null, created integer not null);
    create table redemption (uid text not null, code text not null, primary key (uid, code));
)";

/// What each later version adds to the one before it, from version 2 on. A file of an earlier version gets
/// them when it is opened, so a folder of an earlier build keeps working and keeps every row.
constexpr const char* Steps[] = {
    // The boards, best first. An index lists equals by rowid, which is who sent a record first: a record
    // sent again keeps its row. A place on the newcomers' board is a count on the last one, which holds all
    // that it ranks them by.
    R"(
        create index if not exists standing_progress on standing (round desc, bossID desc, level desc);
        create index if not exists standing_level on standing (level desc);
        create index if not exists standing_newcomers on standing (created, round, bossID, level);
    )",
    // The newcomers' board itself, read a day at a time: the characters made on each day, best first.
    R"(
        create index if not exists standing_newcomers_by_day on standing (
            created / 86400, round desc, bossID desc, level desc);
    )",
};
constexpr int LatestVersion = 1 + static_cast<int>(std::size(Steps));

std::string FileIn(const std::string& folder) {
    return std::filesystem::path(folder) / "services.db";
}

/// Which file a path names, and whether it may be written. A file that has been put in the place of another,
/// or whose permissions have changed, differs in one of these.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;

    bool operator==(const Identity&) const = default;
    bool IsSameFile(const Identity& other) const { return device == other.device && inode == other.inode; }
};

std::optional<Identity> IdentityOf(const std::string& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return Identity{status.st_dev, status.st_ino, status.st_mode};
}

/// A connection to a file that has been moved or deleted leaves its log behind when it closes, and SQLite
/// would take that log for the log of whatever file comes to have the name: a backup put in its place would
/// have the old file's last commits written over it, and a new file would start with them. With no connection
/// to the old file left open, what remains of its log is of no file.
void RemoveLogOfMovedFile(const std::string& file) {
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::remove(file + suffix, ignored);
    }
}

int UserVersion(SQLite::Database& connection) {
    return connection.execAndGet("pragma user_version").getInt();
}

/// An open connection, with the statements that it keeps prepared for the requests to come.
struct OpenFile {
    explicit OpenFile(const std::string& file)
        : database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs) {}

    SQLite::Database database;
    /// Finalised before the connection is closed.
    std::unordered_map<std::string, SQLite::Statement> kept;
};
using Connection = std::unique_ptr<OpenFile>;

Connection Open(const std::string& folder) {
    std::filesystem::create_directories(folder);
    auto file = std::make_unique<OpenFile>(FileIn(folder));
    SQLite::Database& connection = file->database;
    const int version = UserVersion(connection);
    if (version == 0) {
        // Before the log is made, which takes the file's permissions. Some file systems have no permissions,
        // and the services work there too.
        using std::filesystem::perms;
        std::error_code ignored;
        std::filesystem::permissions(connection.getFilename(), perms::owner_read | perms::owner_write,
                                     ignored);
    }
    // Kept in the file. Where the file system cannot share the log's index between processes, the file stays
    // in its old mode and readers wait for a writer's commit, which is slower but as sound.
    connection.exec("pragma journal_mode = wal");
    if (version < LatestVersion) {
        connection.exec("begin immediate");
        // Another request may have brought it up meanwhile.
        const int current = UserVersion(connection);
        if (current == 0) {
            connection.exec(Schema);
            SQLite::Statement secret(connection, "insert into secret values (?)");
            const std::string bytes = RandomBytes(SecretBytes);
            secret.bind(1, bytes.data(), static_cast<int>(bytes.size()));
            secret.exec();
        }
        for (int step = std::max(current, 1); step < LatestVersion; ++step)
            connection.exec(Steps[step - 1]);
        if (current < LatestVersion)
            connection.exec(fmt::format("pragma user_version = {}", LatestVersion));
        connection.exec("commit");
    }
    return file;
}

/// The open connections to the file of one data folder.
///
/// SQLite finds a file's log by its name, but a connection keeps to the file that it opened. Were a
/// connection to a file that has since been replaced still open beside one to the new file, the two would
/// share one log, and the last to close would delete it. So a request that finds the file replaced waits
/// until no connection is in use, closes them all, and only then opens the new file; requests that come
/// meanwhile wait for it.
struct Folder {
    std::mutex mutex;
    std::condition_variable changed;
    /// The file that every open connection is on; nothing while none is.
    std::optional<Identity> identity;
    std::vector<Connection> idle;
    int leased = 0;
    bool isReplacing = false;
    /// No longer listed, so that a request that still holds it looks again.
    bool isForgotten = false;
};

/// The most recently used first.
std::list<std::pair<std::string, std::shared_ptr<Folder>>> folders;
std::mutex foldersMutex;

std::shared_ptr<Folder> FolderOf(const std::string& path) {
    std::vector<Connection> closing;
    const std::lock_guard lock(foldersMutex);
    auto found = std::ranges::find(folders, path, &decltype(folders)::value_type::first);
    if (found != folders.end()) {
        folders.splice(folders.begin(), folders, found);
        return folders.front().second;
    }
    folders.emplace_front(path, std::make_shared<Folder>());
    // Folders that no request is using are forgotten from the least recently used on.
    for (auto candidate = std::prev(folders.end());
         folders.size() > MaxFolders && candidate != folders.begin();) {
        // Kept until its lock below has been let go: erasing it from the list may drop the last reference.
        const std::shared_ptr<Folder> kept = candidate->second;
        Folder& folder = *kept;
        const std::lock_guard folderLock(folder.mutex);
        if (folder.leased > 0 || folder.isReplacing) {
            --candidate;
            continue;
        }
        folder.isForgotten = true;
        std::ranges::move(folder.idle, std::back_inserter(closing));
        candidate = std::prev(folders.erase(candidate));
    }
    return folders.front().second;
}

} // namespace

struct Database::Lease {
    std::shared_ptr<Folder> folder;
    Connection connection;

    explicit Lease(const std::string& path);
    /// Keeps the connection for another request when `isSound`, else closes it.
    void Return(bool isSound);
};

Database::Lease::Lease(const std::string& path) {
    const std::string file = FileIn(path);
    for (;;) {
        folder = FolderOf(path);
        std::unique_lock lock(folder->mutex);
        folder->changed.wait(lock, [&] { return !folder->isReplacing; });
        if (folder->isForgotten)
            continue;
        const std::optional<Identity> identity = IdentityOf(file);
        if (identity && identity == folder->identity) {
            ++folder->leased;
            if (!folder->idle.empty()) {
                connection = std::move(folder->idle.back());
                folder->idle.pop_back();
                return;
            }
            lock.unlock();
            try {
                connection = Open(path);
            } catch (...) {
                Return(false);
                throw;
            }
            // The file may have been replaced as this opened it.
            if (IdentityOf(file) == identity)
                return;
            Return(false);
            continue;
        }
        folder->isReplacing = true;
        folder->changed.wait(lock, [&] { return folder->leased == 0; });
        const std::optional<Identity> previous = std::exchange(folder->identity, std::nullopt);
        std::vector<Connection> closing = std::move(folder->idle);
        folder->idle.clear();
        lock.unlock();
        closing.clear();
        const std::optional<Identity> before = IdentityOf(file);
        if (previous && !(before && before->IsSameFile(*previous)))
            RemoveLogOfMovedFile(file);
        try {
            connection = Open(path);
        } catch (...) {
            lock.lock();
            folder->isReplacing = false;
            folder->changed.notify_all();
            throw;
        }
        const std::optional<Identity> after = IdentityOf(file);
        lock.lock();
        // Should the file have been replaced as this opened it, the next request replaces this connection.
        if (!before || before == after)
            folder->identity = after;
        folder->isReplacing = false;
        ++folder->leased;
        folder->changed.notify_all();
        return;
    }
}

void Database::Lease::Return(bool isSound) {
    Connection closing;
    const std::lock_guard lock(folder->mutex);
    if (isSound && connection)
        folder->idle.push_back(std::move(connection));
    else
        closing = std::move(connection);
    --folder->leased;
    folder->changed.notify_all();
}

void Database::PrepareServingProcess() {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

Database::Database(const Context& context, Access access)
    : lease(std::make_unique<Lease>(context.dataDir)), connection(lease->connection->database),
      exceptionsBefore(std::uncaught_exceptions()) {
    try {
        connection.exec(access == Writes ? "begin immediate" : "begin");
    } catch (...) {
        lease->Return(false);
        throw;
    }
}

Database::~Database() {
    for (SQLite::Statement* statement : used)
        statement->tryReset();
    unkept.clear();
    // Whatever failed, the next request starts afresh on another connection.
    bool isSound = std::uncaught_exceptions() <= exceptionsBefore;
    if (isSound && sqlite3_get_autocommit(connection.getHandle()) == 0) {
        try {
            connection.exec("rollback");
        } catch (const std::exception&) {
            isSound = false;
        }
    }
    lease->Return(isSound);
}

SQLite::Statement& Database::Kept(const std::string& sql) {
    std::unordered_map<std::string, SQLite::Statement>& kept = lease->connection->kept;
    auto found = kept.find(sql);
    if (found == kept.end()) {
        if (kept.size() >= MaxKeptStatements)
            return unkept.emplace_back(connection, sql);
        found = kept.try_emplace(sql, connection, sql).first;
    }
    SQLite::Statement& statement = found->second;
    if (std::ranges::find(used, &statement) == used.end())
        used.push_back(&statement);
    // It may have been asked for already in this transaction, and a value left bound by another request
    // would be taken for one that this one leaves out.
    statement.tryReset();
    statement.clearBindings();
    return statement;
}

} // namespace Services
