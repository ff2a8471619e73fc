/*
 * Handles the cloud save account: login, registration, password change, and binding a character to
 * the account. Requests are checked locally first, and a refusal is returned at once without
 * calling done. An Ok return means only that the request was sent or a question was opened; the
 * server's answer comes later through done. The account name and the bound character are kept in
 * the device settings, from which the login state is read.
 */
#include "online/Account.h"

#include "core/Global.h"
#include "core/Prompter.h"
#include "core/Sprites.h"
#include "core/Text.h"
#include "core/UserModel.h"
#include "core/WebRequest.h"
#include "heroes/HeroModel.h"
#include "online/CloudSaveService.h"
#include "platform/DeviceSettings.h"
#include "platform/Machine.h"
#include "platform/Markup.h"

#include <fmt/core.h>

namespace Account {
namespace {

constexpr std::string_view AccountKey = "account";
constexpr std::string_view BoundUidKey = "cloudBindUid";
constexpr std::string_view BoundNicknameKey = "cloudBindNickname";
constexpr std::string_view BoundHeadImgKey = "cloudBindHeadImg";

constexpr size_t MinAccountLength = 6;
constexpr size_t MaxAccountLength = 12;

DeviceSettings& Settings() {
    return Machine::Current().settings;
}

bool IsStartingUp() {
    return Global::curGameStauts == Define::GameStatus::Lunach;
}

// Both length limits are allowed: accounts of 6 and 12 characters pass, those of 5 and 13 are
// refused.
Outcome CheckCredentials(const std::string& account, const std::string& password) {
    if (account.empty() || password.empty())
        return Outcome::Refused("账号或密码不能为空");
    const size_t length = Text::Length(account);
    if (length < MinAccountLength || length > MaxAccountLength)
        return Outcome::Refused("账号必须是6-12之间");
    return Outcome::Ok();
}

void RememberBound(const CloudChara& chara) {
    Settings().SetString(BoundUidKey, chara.uid);
    Settings().SetString(BoundNicknameKey, chara.nickname);
    Settings().SetInt(BoundHeadImgKey, chara.headImgID);
}

} // namespace

bool IsLoggedIn() {
    return Settings().Has(AccountKey);
}

std::string Name() {
    return Settings().GetString(AccountKey);
}

CloudChara BoundChara() {
    return {Settings().GetString(BoundUidKey), Settings().GetString(BoundNicknameKey),
            Settings().GetInt(BoundHeadImgKey)};
}

// The account is copied into the callback, because the caller's string may be gone when the reply
// arrives.
Outcome Login(const std::string& account, const std::string& password, OnReply done) {
    if (Outcome check = CheckCredentials(account, password); !check)
        return check;
    const API::LoginRequest request{account, password, Machine::Current().deviceID};
    WebRequest::Call(request, [account, done](const auto& reply) {
        const Outcome outcome = Util::OutcomeOf(reply);
        if (outcome) {
            // Settings change only after a successful reply, so a failed login leaves the earlier
            // state as it was. The reply's fields are likewise read only in this branch.
            Settings().SetString(AccountKey, account);
            if (const API::BindCharaInfo& bound = reply->bindCharaInfo; reply->isBindChara)
                RememberBound({bound.uid, bound.nickname, bound.headImg});
        }
        done(outcome);
    });
    return Outcome::Ok();
}

void LogOut() {
    Settings().Delete(AccountKey);
    // An empty uid is what counts as unbound: Charas and AskToBind look at the nickname or picture
    // only once the uid is known to be set.
    Settings().Delete(BoundUidKey);
}

Outcome CanRegister() {
    return IsStartingUp() ? Outcome::Refused("进入游戏后才能注册云存档账号~") : Outcome::Ok();
}

Outcome Register(const std::string& account, const std::string& password, const std::string& repeated,
                 OnReply done) {
    // Two empty passwords match and pass this test, and are then refused by CheckCredentials.
    if (password != repeated)
        return Outcome::Refused("两次密码不一致");
    if (Outcome check = CheckCredentials(account, password); !check)
        return check;
    // Success only reports the outcome. The account is not stored here, so registering does not
    // log the player in.
    WebRequest::Call(API::RegisterRequest{account, password, Machine::Current().deviceID},
                     [done](const auto& reply) { done(Util::OutcomeOf(reply, "注册成功~")); });
    return Outcome::Ok();
}

Outcome ChangePassword(const std::string& oldPassword, const std::string& newPassword,
                       const std::string& repeated, OnReply done) {
    if (oldPassword.empty() || newPassword.empty() || repeated.empty())
        return Outcome::Refused("对不起,密码不能为空");
    if (newPassword != repeated)
        return Outcome::Refused("对不起,两次密码不一致");
    WebRequest::Call(API::ChangePasswordRequest{Name(), oldPassword, newPassword},
                     [done](const auto& reply) { done(Util::OutcomeOf(reply, "变更密码成功")); });
    return Outcome::Ok();
}

// Lists the bound character first and then the one being played, without naming the same one
// twice. Bound to A while playing B gives A and B; bound to A while playing A gives A once, with
// its current name and picture.
std::vector<CloudChara> Charas() {
    const std::string& uid = Global::userModel->UID;
    std::vector<CloudChara> charas;
    if (const CloudChara bound = BoundChara(); !bound.uid.empty() && bound.uid != uid)
        charas.push_back(bound);
    if (Global::curGameStauts == Define::GameStatus::Gaming) {
        const Hero& lead = Global::heroModel->GetLead();
        charas.push_back({uid, lead.name, Util::HeadID(lead.sex, lead.headImgID)});
    }
    return charas;
}

// During start-up any character may be recovered; once the game is running, only the bound one.
bool IsRecoverable(const CloudChara& chara) {
    return IsStartingUp() || chara.uid == BoundChara().uid;
}

// While the game runs, the local save would be overwritten, so the player is asked first. At
// start-up the save is fetched at once.
void Recover() {
    if (IsStartingUp())
        Util::GetCloudSave();
    else
        Util::OpenConfirmDialog({.title = "确认操作",
                                 .content = "请确认是否真的要恢复存档,本地存档将会被覆盖,此操作不可逆",
                                 .onConfirm = Util::GetCloudSave});
}

Outcome CanBind() {
    if (Name().empty())
        return Outcome::Refused("数据获取异常,请退出云存档账号重新登录尝试");
    // Round 1 is the first that allows binding.
    if (Global::userModel->round <= 0)
        return Outcome::Refused("至少要达到1幻境才能绑定角色");
    return Outcome::Ok();
}

Outcome AskToBind(const CloudChara& chara, OnReply done) {
    const CloudChara bound = BoundChara();
    // With no earlier binding there is nothing to replace, so no question is asked. A player who
    // cannot bind also goes this way, so that BindChara returns the reason instead of a pointless
    // question.
    if (!CanBind() || bound.uid.empty())
        return BindChara(chara, done);
    Util::OpenConfirmDialog(
        {.title = "确认操作",
         .content = fmt::format("当前已经绑定了角色[{}], 如果绑定此角色那么会取消之前的绑定,是否继续?",
                                Markup::PlainName(bound.nickname)),
         .onConfirm = [chara, done] { Util::Report(BindChara(chara, done)); }});
    return Outcome::Ok();
}

// Checks the conditions again, since time may have passed while the question was open.
Outcome BindChara(const CloudChara& chara, OnReply done) {
    if (Outcome check = CanBind(); !check)
        return check;
    if (chara.uid != Global::userModel->UID)
        return Outcome::Refused("只能绑定当前游戏角色");
    const API::BindUidRequest request{Name(), chara.uid, Machine::Current().deviceID};
    // Keeps the account name that was sent, to compare it with the one logged in when the reply
    // arrives. The outcome goes to done even if the two differ.
    WebRequest::Call(request, [account = request.account, chara, done](const auto& reply) {
        const Outcome outcome = Util::OutcomeOf(reply, "绑定成功");
        // The player may have logged out meanwhile, and the binding is not that of the next account.
        if (outcome && Name() == account)
            RememberBound(chara);
        done(outcome);
    });
    return Outcome::Ok();
}

} // namespace Account
