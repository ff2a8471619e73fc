#pragma once

#include "services/Database.h"

// Who may act for a character. The protocol has no sessions, so a device proves itself by its id alone.
namespace Services {

/// The longest uid or device id, in bytes.
inline constexpr size_t MaxIDLength = 128;

/// Refuses an id that is empty or too long.
void RequireID(const std::string& id);

/// Refuses a device that has never logged in to the account.
void RequireLogin(Database& database, const std::string& account, const std::string& deviceID);

/// Refuses all but the character's own device and those that have logged in to the account it is bound to.
/// A character that nobody has claimed yet is open to all.
void RequireAccess(Database& database, const std::string& uid, const std::string& deviceID);

/// As RequireAccess, and makes this the own device of a character that has none.
void Claim(Database& database, const std::string& uid, const std::string& deviceID);

} // namespace Services
