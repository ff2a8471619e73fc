/*
 * Hands out signs that let a device query, download or upload a character's save for a limited
 * time, checks those signs, and keeps the saves. The signing functions check the device's rights
 * first; IsSigned later builds the same Signature again and compares, so no sign is ever stored.
 * SavedSize, ReadSave and WriteSave check no rights themselves, which leaves that to their caller.
 */
#include "services/CloudStore.h"

#include "services/Characters.h"
#include "services/Crypto.h"

#include <fmt/core.h>

#include <charconv>

namespace Services {
namespace {

constexpr int64_t SignatureSeconds = 600;

/// The key of the signs for this character. That of a character bound to an account is made from the
/// account's password as well, so that a change of the password ends every sign made before it.
std::string SigningKey(Database& database, const std::string& uid) {
    SQLite::Statement secret = database.Select("select bytes from secret");
    secret.executeStep();
    const std::string key = secret.getColumn(0).getString();
    SQLite::Statement password = database.Select("select hash from account where boundUid = ?", uid);
    // Binding the character, or moving it to another account, changes the key too, so signs made
    // before that stop matching.
    return password.executeStep() ? Hmac(key, password.getColumn(0).getString()) : key;
}

/// "<expiry>:<HMAC>".
std::string Signature(Database& database, std::string_view verb, const std::string& uid, int64_t expiry) {
    // The verb is part of the signed text, so a sign for HEAD does not pass for GET or PUT.
    const std::string signedText = fmt::format("{}\n{}\n{}", verb, uid, expiry);
    return fmt::format("{}:{}", expiry, Hmac(SigningKey(database, uid), signedText));
}

API::SignResponse Sign(const Context& context, Database& database, std::string_view verb,
                       const std::string& uid) {
    // The key is read in the caller's transaction, and so belongs to the same state as the rights
    // checked there.
    return {.sign = Signature(database, verb, uid, context.now + SignatureSeconds)};
}

} // namespace

API::SignResponse SignQuery(const Context& context, const API::QueryCloudSaveRequest& request) {
    Database database(context, Database::Reads);
    RequireAccess(database, request.uid, request.deviceID);
    return Sign(context, database, "HEAD", request.uid);
}

API::SignResponse SignDownload(const Context& context, const API::GetCloudSaveRequest& request) {
    Database database(context, Database::Reads);
    // Stricter than RequireAccess: being the character's own device is not enough without a login
    // to the account that it is bound to.
    RequireLogin(database, request.account, request.deviceID);
    if (!database.Finds("select 1 from account where name = ? and boundUid = ?", request.account,
                        request.uid))
        throw Refusal("该账号没有绑定此角色");
    if (!database.Finds("select 1 from save where uid = ?", request.uid))
        throw Refusal("该角色还没有云存档");
    return Sign(context, database, "GET", request.uid);
}

API::SignResponse SignUpload(const Context& context, const API::PutCloudSaveRequest& request) {
    {
        // Only the first upload of a character has anything to write.
        Database database(context, Database::Reads);
        RequireAccess(database, request.uid, request.deviceID);
        if (database.Finds("select 1 from character where uid = ?", request.uid))
            return Sign(context, database, "PUT", request.uid);
    }
    Database database(context, Database::Writes);
    // Claim checks the access again, as another device may have claimed the character between the
    // two transactions.
    Claim(database, request.uid, request.deviceID);
    API::SignResponse reply = Sign(context, database, "PUT", request.uid);
    database.Commit();
    return reply;
}

bool IsSigned(const Context& context, std::string_view verb, const std::string& uid,
              const std::string& sign) {
    int64_t expiry = 0;
    // Stops at the colon. Text without a leading number, or with one too large for the type,
    // leaves expiry at 0, which is long past.
    std::from_chars(sign.data(), sign.data() + sign.size(), expiry);
    // The last second still counts: a sign made at 1000 expires at 1600, passes at 1600 and fails
    // at 1601.
    if (expiry < context.now)
        return false;
    Database database(context, Database::Reads);
    // The whole sign is compared, so a later expiry written into it fails, and so does the same
    // number with a zero in front.
    return AreSameSecret(sign, Signature(database, verb, uid, expiry));
}

std::optional<uint64_t> SavedSize(const Context& context, const std::string& uid) {
    Database database(context, Database::Reads);
    SQLite::Statement row = database.Select("select length(bytes) from save where uid = ?", uid);
    // No row means no save, which differs from a stored save of 0 bytes.
    if (!row.executeStep())
        return std::nullopt;
    return static_cast<uint64_t>(row.getColumn(0).getInt64());
}

std::optional<StoredSave> ReadSave(const Context& context, const std::string& uid, bool withBytes) {
    Database database(context, Database::Reads);
    // Both queries have the same three columns, so the code below fits either, and the null spares
    // loading the save when only its time and size are wanted.
    SQLite::Statement row =
        database.Select(withBytes ? "select modified, length(bytes), bytes from save where uid = ?"
                                  : "select modified, length(bytes), null from save where uid = ?",
                        uid);
    if (!row.executeStep())
        return std::nullopt;
    return StoredSave{row.getColumn(0).getInt64(), static_cast<uint64_t>(row.getColumn(1).getInt64()),
                      withBytes ? row.getColumn(2).getString() : std::string()};
}

void WriteSave(const Context& context, const std::string& uid, std::string_view bytes) {
    Database database(context, Database::Writes);
    // The new save replaces the earlier one whole, with context.now as its time of change.
    database.Run("insert or replace into save values (?, ?, ?)", uid, context.now, Blob{bytes});
    database.Commit();
}

} // namespace Services
