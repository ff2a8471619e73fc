#pragma once

#include "online/ServerReply.h"

#include <string>
#include <vector>

/// A character as the cloud-save dialog lists it.
struct CloudChara {
    std::string uid;
    std::string nickname;
    /// A head id: see Util::HeadID.
    int32_t headImgID = 0;

    bool operator==(const CloudChara&) const = default;
};

/// The cloud-save account. The server holds it; the device remembers only its name and the character that
/// is bound to it, and never a password.
namespace Account {

bool IsLoggedIn();
/// Empty while logged out.
std::string Name();
/// Its uid is empty while there is none.
CloudChara BoundChara();

Outcome Login(const std::string& account, const std::string& password, OnReply done);
void LogOut();

/// Refused until the game has been entered.
Outcome CanRegister();
/// Logs nobody in.
Outcome Register(const std::string& account, const std::string& password, const std::string& repeated,
                 OnReply done);
Outcome ChangePassword(const std::string& oldPassword, const std::string& newPassword,
                       const std::string& repeated, OnReply done);

/// The bound character if it is another one, and then the one that is being played.
std::vector<CloudChara> Charas();
/// Whether the character is offered a restore, and not a binding.
bool IsRecoverable(const CloudChara& chara);
/// Restores the bound character. During play it asks first.
void Recover();

Outcome CanBind();
/// Binds the character, after asking if that would end another binding.
Outcome AskToBind(const CloudChara& chara, OnReply done);
Outcome BindChara(const CloudChara& chara, OnReply done);

} // namespace Account
