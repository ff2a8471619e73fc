/*
 * Decides from the stored rows whether a device may act for an account or a character, and throws
 * a Refusal if not.
 */
#include "services/Characters.h"

namespace Services {

void RequireID(const std::string& id) {
    if (id.empty() || id.size() > MaxIDLength)
        throw Refusal("角色或设备信息有误");
}

void RequireLogin(Database& database, const std::string& account, const std::string& deviceID) {
    if (!database.Finds("select 1 from login where account = ? and deviceID = ?", account, deviceID))
        throw Refusal("请先在本设备登录该账号");
}

void RequireAccess(Database& database, const std::string& uid, const std::string& deviceID) {
    RequireID(uid);
    RequireID(deviceID);
    // The first query finds nothing for an unclaimed character or its own device, so a login is
    // looked for only when another device owns it.
    if (database.Finds("select 1 from character where uid = ? and deviceID <> ?", uid, deviceID) &&
        !database.Finds("select 1 from account join login on login.account = account.name "
                        "where boundUid = ? and deviceID = ?",
                        uid, deviceID))
        throw Refusal("该角色不属于本设备");
}

void Claim(Database& database, const std::string& uid, const std::string& deviceID) {
    RequireAccess(database, uid, deviceID);
    // An existing owner stays: a device admitted through an account does not take the character
    // over.
    database.Run("insert or ignore into character values (?, ?)", uid, deviceID);
}

} // namespace Services
