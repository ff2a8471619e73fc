#include "services/Database.h"

#include "services/Crypto.h"

#include <filesystem>

namespace Services {
namespace {

constexpr int BusyTimeoutMs = 5000;
constexpr size_t SecretBytes = 32;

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
    pragma user_version = 1;
)";

std::string FileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "services.db";
}

} // namespace

Database::Database(const Context& context)
    : connection(FileIn(context.dataDir), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs) {
    connection.exec("begin immediate");
    if (connection.execAndGet("pragma user_version").getInt() != 0)
        return;
    using std::filesystem::perms;
    // Some file systems have no permissions, and the services work there too.
    std::error_code ignored;
    std::filesystem::permissions(connection.getFilename(), perms::owner_read | perms::owner_write, ignored);
    connection.exec(Schema);
    Run("insert into secret values (?)", Blob{RandomBytes(SecretBytes)});
    // The secret must last even if this request goes on to commit nothing.
    connection.exec("commit; begin immediate");
}

} // namespace Services
