#pragma once

#include "core/API.h"
#include "services/Context.h"

// An account is a name and a password, the devices that have logged in to it, and at most one character.
namespace Services {

API::RegisterResponse Register(const Context& context, const API::RegisterRequest& request);
API::LoginResponse Login(const Context& context, const API::LoginRequest& request);
/// Ends every login of the account, that of the device which asks included.
API::ChangePasswordResponse ChangePassword(const Context& context, const API::ChangePasswordRequest& request);
/// Ends any earlier binding of the account, and of the character.
API::BindUidResponse BindUid(const Context& context, const API::BindUidRequest& request);
/// Anybody may ask, and a device's id is its proof, so only the end of the id is told.
API::GetAccountInfoResponse GetAccountInfo(const Context& context, const API::GetAccountInfoRequest& request);

} // namespace Services
