/*
 * Sends this build's version code to the server, keeps the two version numbers of the reply in
 * Global and halts a build below the minimum before the caller's callback learns the outcome.
 */
#include "core/VersionCheck.h"

#include "BuildSettings.h"
#include "core/API.h"
#include "core/Global.h"
#include "core/Prompter.h"
#include "core/UserModel.h"
#include "core/WebRequest.h"
#include "platform/Machine.h"

namespace Util {
namespace {

VersionAnswer Apply(const API::ResponseVersionInfoV2& reply) {
    Global::minBundleVersion = reply.minBundleVersion;
    Global::curBundleVersion = reply.curBundleVersion;
    // The minimum itself still passes: with a minimum of 120, build 120 goes on and 119 is
    // stopped.
    if (reply.minBundleVersion <= Define::BundleVersionCode)
        return VersionAnswer::Allowed;
    StopGame({.title = "版本过低",
              .content = "对不起,请升级到最新版本进行游戏。",
              .onConfirm = [] { Machine::Current().OpenUrl(BuildSettings::DownloadUrl); },
              .confirmText = "升级"});
    return VersionAnswer::TooOld;
}

} // namespace

void CheckVersion(std::function<void(VersionAnswer)> done) {
    // The check can run before a profile is loaded, and then sends an empty uid.
    const API::RequestVersionInfoV2 request{.uid = Global::userModel ? Global::userModel->UID : "",
                                            .deviceID = Machine::Current().deviceID,
                                            .bv = Define::BundleVersionCode};
    WebRequest::Call(request, [done = std::move(done)](const auto& reply) {
        done(reply ? Apply(*reply) : VersionAnswer::Unanswered);
    });
}

void ForceCheckVersion() {
    // Apply does the storing and the stopping, so the callback has nothing left to do.
    if (Global::userModel)
        CheckVersion([](VersionAnswer) {});
}

} // namespace Util
