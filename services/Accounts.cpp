/*
 * Serves the account requests, throwing a Refusal where one may not go on. A request that carries
 * an existing password takes three steps in a fixed order: RequirePassword hashes and compares it
 * with no database open, a new transaction begins, and RequireUnchanged confirms there that the
 * matched hash is still stored. The login rows written here are the ones that RequireLogin and
 * RequireAccess look for, so deleting them shuts a device out until it logs in again.
 */
#include "services/Accounts.h"

#include "services/Characters.h"
#include "services/Crypto.h"

namespace Services {
namespace {

// Both bounds are allowed, and they count UTF-16 units, so six Chinese characters pass as six
// letters do, though they take 18 bytes.
constexpr size_t MinAccountLength = 6;
constexpr size_t MaxAccountLength = 12;
constexpr size_t SaltBytes = 16;

// The two belong together: a hash can be checked only with the salt that it was made with, so both
// are written in one statement.
struct StoredPassword {
    std::string salt;
    std::string hash;
};

/// In UTF-16 units, as the game counts it.
size_t Length(std::string_view text) {
    size_t units = 0;
    for (const unsigned char byte : text) {
        // A continuation byte adds nothing, as its lead byte has already counted the character. A
        // lead byte from 0xF0 starts a four-byte sequence, which UTF-16 writes as a surrogate
        // pair. One ASCII letter, one Chinese character of three bytes and one emoji of four thus
        // give 1 + 1 + 2 = 4.
        const bool isContinuation = (byte & 0xC0) == 0x80;
        const bool needsSurrogates = byte >= 0xF0;
        units += isContinuation ? 0 : needsSurrogates ? 2 : 1;
    }
    return units;
}

// Hashing is slow, so neither of these two holds the database meanwhile.

StoredPassword NewPassword(const std::string& password) {
    if (password.empty())
        throw Refusal("密码不能为空");
    const std::string salt = RandomBytes(SaltBytes);
    return {salt, HashPassword(password, salt)};
}

// Shared by an unknown name, a wrong password and a hash that was replaced meanwhile, so the reply
// does not tell these apart.
constexpr const char* WrongPassword = "账号或密码错误";

/// Returns the stored hash that the password matched. A request that goes on must find it still stored, in
/// its own transaction: the password may have changed while it was hashing.
std::string RequirePassword(const Context& context, const std::string& account, const std::string& password) {
    // Stays empty when no account has the name. The password is hashed even then, so an unknown
    // name goes through the same slow step as a known one.
    StoredPassword stored;
    {
        Database database(context, Database::Reads);
        SQLite::Statement row = database.Select("select salt, hash from account where name = ?", account);
        if (row.executeStep())
            stored = {row.getColumn("salt").getString(), row.getColumn("hash").getString()};
    }
    if (!AreSameSecret(HashPassword(password, stored.salt), stored.hash))
        throw Refusal(WrongPassword);
    return stored.hash;
}

// The salt need not be compared, because NewPassword draws another for every hash: even the same
// password set again shows as a change.
void RequireUnchanged(Database& database, const std::string& account, const std::string& hash) {
    if (!database.Finds("select 1 from account where name = ? and hash = ?", account, Blob{hash}))
        throw Refusal(WrongPassword);
}

/// The name and the face are those of the character's last rank record.
std::optional<API::BindCharaInfo> BoundCharacter(Database& database, const std::string& account) {
    // The left join keeps an account whose character has no rank record. Its standing columns are
    // then null, which read as an empty name and 0; an inner join would report the account as
    // unbound.
    SQLite::Statement row = database.Select("select boundUid, headImgID, standing.name, round from account "
                                            "left join standing on uid = boundUid "
                                            "where account.name = ? and boundUid is not null",
                                            account);
    if (!row.executeStep())
        return std::nullopt;
    return API::BindCharaInfo{.uid = row.getColumn("boundUid").getString(),
                              .headImg = row.getColumn("headImgID").getInt(),
                              .nickname = row.getColumn("name").getString(),
                              .round = row.getColumn("round").getInt()};
}

std::string WithStartHidden(const std::string& deviceID) {
    constexpr size_t ShownBytes = 4;
    constexpr size_t MinHiddenBytes = 12;
    // Showing 4 bytes must leave at least 12 hidden. An id of 16 bytes becomes 12 stars and its
    // last 4 bytes, while one of 15 becomes 15 stars.
    if (deviceID.size() < MinHiddenBytes + ShownBytes)
        return std::string(deviceID.size(), '*');
    const size_t hidden = deviceID.size() - ShownBytes;
    return std::string(hidden, '*') + deviceID.substr(hidden);
}

} // namespace

API::RegisterResponse Register(const Context& context, const API::RegisterRequest& request) {
    const size_t length = Length(request.account);
    // Checked before the password is hashed, so a name of the wrong length costs no hashing.
    if (length < MinAccountLength || length > MaxAccountLength)
        throw Refusal("账号必须是6-12之间");
    const StoredPassword password = NewPassword(request.password);
    Database database(context, Database::Writes);
    // An existing row stays as it was and the count of changed rows is 0. Test and insert are one
    // statement, so of two registrations of a name only one succeeds.
    if (database.Run("insert or ignore into account (name, salt, hash) values (?, ?, ?)", request.account,
                     Blob{password.salt}, Blob{password.hash}) == 0)
        throw Refusal("账号已存在");
    database.Commit();
    return {};
}

API::LoginResponse Login(const Context& context, const API::LoginRequest& request) {
    RequireID(request.deviceID);
    const std::string hash = RequirePassword(context, request.account, request.password);
    // Without a bound character the reply still carries a default BindCharaInfo, and isBindChara
    // tells the difference.
    const auto reply = [](const std::optional<API::BindCharaInfo>& bound) {
        return API::LoginResponse{.isBindChara = bound.has_value(),
                                  .bindCharaInfo = bound.value_or(API::BindCharaInfo())};
    };
    {
        // The device that logged in last, logging in again, changes nothing, and need not wait for writers.
        Database database(context, Database::Reads);
        RequireUnchanged(database, request.account, hash);
        // The join on login matters: ChangePassword deletes the login rows but leaves
        // lastLoginDeviceID, so comparing that column alone would answer the device without giving
        // it a login row again.
        if (database.Finds("select 1 from account join login on login.account = account.name "
                           "where account.name = ?1 and lastLoginDeviceID = ?2 and login.deviceID = ?2",
                           request.account, request.deviceID))
            return reply(BoundCharacter(database, request.account));
    }
    Database database(context, Database::Writes);
    // The reading transaction has ended, so the password may have changed again before this one
    // began.
    RequireUnchanged(database, request.account, hash);
    // When devices A, B and A log in in turn, the third login adds no row here, and the update
    // below moves lastLoginDeviceID back to A.
    database.Run("insert or ignore into login values (?, ?)", request.account, request.deviceID);
    database.Run("update account set lastLoginDeviceID = ? where name = ?", request.deviceID,
                 request.account);
    const std::optional<API::BindCharaInfo> bound = BoundCharacter(database, request.account);
    database.Commit();
    return reply(bound);
}

API::ChangePasswordResponse ChangePassword(const Context& context,
                                           const API::ChangePasswordRequest& request) {
    const std::string oldHash = RequirePassword(context, request.account, request.oldPassword);
    const StoredPassword password = NewPassword(request.newPasswrod);
    Database database(context, Database::Writes);
    // Of two changes sent at once with the same old password, the first to commit replaces the
    // hash, and the second is refused here.
    RequireUnchanged(database, request.account, oldHash);
    database.Run("update account set salt = ?, hash = ? where name = ?", Blob{password.salt},
                 Blob{password.hash}, request.account);
    // Whoever knew the old password may have used it to log in. The request names no device, so the one
    // that made the change has to log in again as well.
    database.Run("delete from login where account = ?", request.account);
    database.Commit();
    return {};
}

API::BindUidResponse BindUid(const Context& context, const API::BindUidRequest& request) {
    Database database(context, Database::Writes);
    RequireLogin(database, request.account, request.deviceID);
    // This has to come before the updates: RequireAccess may admit the device only through the
    // account that the character is bound to now, and clearing that binding first would refuse it.
    Claim(database, request.uid, request.deviceID);
    // Clearing first keeps a character on one account at most. If it was bound to another account,
    // that one is left with none, and whatever this account was bound to is overwritten next.
    database.Run("update account set boundUid = null where boundUid = ?", request.uid);
    database.Run("update account set boundUid = ? where name = ?", request.uid, request.account);
    database.Commit();
    return {};
}

API::GetAccountInfoResponse GetAccountInfo(const Context& context,
                                           const API::GetAccountInfoRequest& request) {
    Database database(context, Database::Reads);
    SQLite::Statement row =
        database.Select("select lastLoginDeviceID from account where name = ?", request.account);
    if (!row.executeStep())
        throw Refusal("账号不存在");
    return {.lastLoginDeviceID = WithStartHidden(row.getColumn(0).getString())};
}

} // namespace Services
