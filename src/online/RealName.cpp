/*
 * Checks an ID in two stages: the device works out the age from the date of birth, and only an
 * adult's ID goes on to the server. The server's approval stores a flag in the device settings,
 * and IsVerified looks for its presence, not its value.
 */
#include "online/RealName.h"

#include "core/Prompter.h"
#include "core/Text.h"
#include "core/WebRequest.h"
#include "online/LocalTime.h"
#include "platform/Clock.h"
#include "platform/DeviceSettings.h"
#include "platform/Machine.h"

namespace {

constexpr std::string_view VerifiedKey = "ShiMing";
constexpr size_t IDLength = 18;
constexpr int AdultAge = 18;
constexpr int DaysPerYear = 365;

/// An ID holds the date of birth as yyyyMMdd, after the six characters of the district.
std::optional<GameTime> BirthOf(std::string_view id) {
    // Skips whole characters, not bytes, in step with Text::Length. The caller must have made sure
    // that the ID is long enough.
    constexpr int DistrictLength = 6;
    for (int skipped = 0; skipped < DistrictLength; ++skipped)
        id.remove_prefix(Text::FirstCharacter(id).size());
    const std::string_view date = id.substr(0, 8);
    if (date.size() < 8 || !Text::IsDigits(date))
        return std::nullopt;
    // Cannot fail, because the date is known to be eight digits. "20001231" splits into 2000, 12
    // and 31.
    const auto number = [&](size_t first, size_t count) {
        return *Text::ParseInt32(date.substr(first, count));
    };
    return GameTime::FromCalendar({number(0, 4), number(4, 2), number(6, 2)});
}

} // namespace

double Util::GetIDAge(std::string_view id) {
    const std::optional<GameTime> birth = Text::Length(id) < IDLength ? std::nullopt : BirthOf(id);
    if (!birth)
        return 0;
    const GameTime now = ToLocalTime(Machine::Current().clock.UnixMilliseconds() / 1000);
    // The cast keeps the fraction: 6570 days give 18, and 6569 fall just short.
    return static_cast<double>(now - *birth) / GameTime::Day / DaysPerYear;
}

bool RealName::IsVerified() {
    return Machine::Current().settings.Has(VerifiedKey);
}

Outcome RealName::Verify(const std::string& id, const std::string& name, OnReply done) {
    if (id.empty() || name.empty())
        return Outcome::Refused("对不起,信息不能为空");
    if (Text::Length(id) < IDLength)
        return Outcome::Refused("对不起,身份证长度错误");
    // An ID without a readable date has age 0, so it is refused here as well.
    if (Util::GetIDAge(id) < AdultAge) {
        Util::OpenConfirmDialog({.title = "通知",
                                 .content = "对不起,为了响应国家防止未成年人沉迷网络游戏的相关政策,"
                                            "本游戏禁止未成年人进行游戏,点击确定后将直接退出游戏",
                                 .onConfirm = [] { Machine::Current().Quit(); },
                                 .isNotify = true});
        return Outcome::Refused();
    }
    WebRequest::Call(API::RenZhengRequest{id, name, Machine::Current().deviceID}, [done](const auto& reply) {
        const Outcome outcome = Util::OutcomeOf(reply, "认证成功");
        if (outcome)
            Machine::Current().settings.SetInt(VerifiedKey, 1);
        done(outcome);
    });
    // Ok means only that the request was sent; the verdict reaches `done`, which a refusal above
    // never calls.
    return Outcome::Ok();
}
