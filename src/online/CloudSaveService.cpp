/*
 * Moves saves between the device and a cloud store in two steps: a call to the game server yields
 * a signature, and a second HTTP request to the object's URL carries it as the Authorization
 * header. A query reads the object's headers, a get replaces the local save and then stops the
 * game, and a put uploads the stored file. The second request starts inside the callback of the
 * first, which holds its own copy of the uid, so both steps speak of the same object even if the
 * current character changes in between.
 */
#include "online/CloudSaveService.h"

#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/Prompter.h"
#include "core/Saturate.h"
#include "core/SaveStore.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "core/WebRequest.h"
#include "online/Account.h"
#include "online/LocalTime.h"
#include "platform/Log.h"
#include "platform/Machine.h"

#include <fmt/core.h>

namespace Util {
namespace {

constexpr const char* RestoreFailed = "恢复存档失败了,请稍后再试试吧~";

/// Percent-encodes all but letters, digits, '-' and '_', so that a uid stays one segment of a path.
std::string Escaped(std::string_view uid) {
    constexpr std::string_view Kept = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    std::string escaped;
    // A slash becomes "%2F". Bytes of a multi-byte character are encoded one by one, and the cast
    // to uint8_t keeps a byte above 0x7F from being formatted as a negative number.
    for (const char byte : uid)
        escaped += Contains(Kept, byte) ? std::string(1, byte) : fmt::format("%{:02X}", uint8_t(byte));
    return escaped;
}

std::string ObjectUrl(std::string_view uid) {
    return fmt::format(fmt::runtime(Define::cloudSaveUrl), Escaped(uid));
}

HttpHeaders SignedBy(const API::SignResponse& reply) {
    // A line break would let the reply add headers of its own.
    return {{"Authorization", reply.sign.substr(0, reply.sign.find_first_of("\r\n"))}};
}

// Only a successful restore stops the game; after a failed one the player gets a message and plays
// on.
void Restore(const std::string& download) {
    if (!SaveStore::Restore(download)) {
        ShowFloatMsg(RestoreFailed);
        return;
    }
    StopGame({.title = "操作成功", .content = "需要重新进入游戏生效", .onConfirm = [] {
                  Machine::Current().Quit();
              }});
}

} // namespace

void QueryCloudSave(const std::string& uid, std::function<void(GameTime)> done, WebRequest::Scope& scope) {
    if (uid.empty())
        return;
    // A response that fails the status check gives the empty time, and so does a date that
    // ParseHttpDate cannot read.
    const auto tellTime = [done](const HttpResponse& response) {
        done(CheckRequestStatus(response) ? ParseHttpDate(ValueOrZero(response.headers, "last-modified"))
                                          : GameTime());
    };
    const API::QueryCloudSaveRequest request{.deviceID = Machine::Current().deviceID, .uid = uid};
    // A callback of a request in the scope runs only while the scope is there.
    scope.Keep(WebRequest::Call(request, [uid, tellTime, &scope](const auto& reply) {
        if (OutcomeOf(reply))
            scope.Keep(WebRequest::Head(ObjectUrl(uid), tellTime, SignedBy(*reply)));
        else if (reply)
            Log::Info("存档查询失败" + reply->message);
    }));
}

void GetCloudSave() {
    const API::GetCloudSaveRequest request{.deviceID = Machine::Current().deviceID,
                                           .uid = Account::BoundChara().uid,
                                           .account = Account::Name()};
    if (request.uid.empty() && request.account.empty())
        return;
    WebRequest::Call(request, [uid = request.uid](const auto& reply) {
        if (!Report(OutcomeOf(reply, "", RestoreFailed)))
            return;
        // The refusal is built now and held by the callback, because the download ends after this
        // callback has returned and `reply` is only a reference.
        const auto restore = [refusal = ServerRefusal(*reply)](const HttpResponse& response) {
            if (CheckRequestStatus(response))
                Restore(response.body);
            else
                Report(refusal);
        };
        WebRequest::Get(ObjectUrl(uid), restore, SignedBy(*reply));
    });
}

void PutCloudSave() {
    if (!Global::userModel || Global::userModel->UID.empty())
        return;
    constexpr int64_t ProcessPerRound = 100;
    const UserModel& user = *Global::userModel;
    // `process` orders characters by round first and boss second: round 3 with boss 45 gives 345.
    // The product is taken in 64 bits and then clamped, so a huge round cannot wrap.
    const API::PutCloudSaveRequest request{
        .deviceID = Machine::Current().deviceID,
        .uid = user.UID,
        .process = Saturate<int32_t>(Global::bossModel->processBossID + user.round * ProcessPerRound),
        .round = user.round,
        .isVip = user.isVIP};
    WebRequest::Call(request, [uid = request.uid](const auto& reply) {
        // After a restore the file may be another character's, and would overwrite this one's only copy.
        if (!OutcomeOf(reply) || Global::dontSave)
            return;
        // The file is read when the signature has arrived, not when the upload was asked for, so a
        // save written in between is the one that is sent.
        if (std::optional<std::string> save = SaveStore::Read())
            WebRequest::Put(ObjectUrl(uid), std::move(*save), {}, SignedBy(*reply));
    });
}

// `done` gets each reply that arrives, even one in which the server refuses, because the outcome
// is not checked here.
void GetAccountInfo(std::function<void(const API::GetAccountInfoResponse&)> done) {
    if (Account::Name().empty())
        return;
    WebRequest::Call(API::GetAccountInfoRequest{Account::Name()}, [done](const auto& reply) {
        if (reply)
            done(*reply);
    });
}

} // namespace Util
