#pragma once

#include "core/API.h"
#include "core/GameTime.h"
#include "core/WebRequest.h"

#include <functional>
#include <string>

// A character's save in the cloud store, one object for each uid. The game holds no credentials for the
// store: it asks the game server to sign each request.
namespace Util {

/// Tells when the character was last uploaded, in the device's time zone, or the empty time if it never was.
/// `done` does not run when the game server gives no signature. Both requests that it takes are kept in
/// `scope`.
void QueryCloudSave(const std::string& uid, std::function<void(GameTime)> done, WebRequest::Scope& scope);

/// Replaces the local save with that of the bound character, and stops the game until its next start.
void GetCloudSave();

/// Uploads the local save as it was last written. Nothing is shown, whatever comes of it.
void PutCloudSave();

/// Does nothing while no account is logged in.
void GetAccountInfo(std::function<void(const API::GetAccountInfoResponse&)> done);

} // namespace Util
