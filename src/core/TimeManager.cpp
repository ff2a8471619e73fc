#include "core/TimeManager.h"

#include "core/API.h"
#include "core/Interval.h"
#include "core/Prompter.h"
#include "core/Text.h"
#include "core/WebRequest.h"
#include "platform/Machine.h"

#include <memory>
#include <vector>

namespace TimeManager {
namespace {

constexpr float SyncPeriod = 300;

Interval addSecondDeltaTime(1);
Interval syncDeltaTime(SyncPeriod);
/// The requests of the latest sync of the main loop. An answer that comes after the next sync has gone out
/// would only set the clock back, so that sync gives them up, and a server that never answers holds two
/// connections rather than two more every period.
std::vector<WebRequest::Ticket> periodicSync;

struct SyncAttempt {
    std::function<void()> handler;
    std::function<void()> onFailure;
    bool isSuccess = false;
    int tryTimes = 2;
};

using TimeReader = std::optional<GameTime> (*)(const HttpResponse&);

std::optional<GameTime> ReadMilliseconds(const HttpResponse& response) {
    const auto reply = WebRequest::ReplyOf<API::ResponseTime>(response);
    const std::optional<int64_t> milliseconds = reply ? Text::ParseInt64(reply->data.t) : std::nullopt;
    if (!milliseconds)
        return std::nullopt;
    // A number beyond the calendar is no time at all; taking it would stamp the save with the year 9999.
    const GameTime time = GameTime::FromUnix(*milliseconds / 1000);
    return time.ToUnix() == *milliseconds / 1000 ? std::optional(time) : std::nullopt;
}

std::optional<GameTime> ReadDateText(const HttpResponse& response) {
    const auto reply = WebRequest::ReplyOf<API::ReponseTimeSuning>(response);
    return reply ? GameTime::ParseAnyForm(reply->sysTime2) : std::nullopt;
}

WebRequest::Ticket Ask(const std::string& url, TimeReader read, const std::shared_ptr<SyncAttempt>& attempt) {
    return WebRequest::Get(url, [read, attempt](const HttpResponse& response) {
        if (attempt->isSuccess)
            return;
        if (const std::optional<GameTime> time = read(response)) {
            WebTime = *time;
            attempt->isSuccess = true;
            if (attempt->handler)
                attempt->handler();
        } else if (--attempt->tryTimes == 0) {
            attempt->onFailure();
        }
    });
}

std::vector<WebRequest::Ticket> Sync(std::function<void()> handler, std::function<void()> onFailure) {
    const auto attempt = std::make_shared<SyncAttempt>(std::move(handler), std::move(onFailure));
    return {Ask(Define::timeAPI, ReadMilliseconds, attempt), Ask(Define::timeAPI2, ReadDateText, attempt)};
}

} // namespace

void CannotLoadTime() {
    Util::StopGame(
        {.title = "网络异常", .content = "啊啊啊,断线啦!!!", .onConfirm = [] { Machine::Current().Quit(); }});
}

void SyncWebTime(std::function<void()> handler, std::function<void()> onFailure) {
    Sync(std::move(handler), std::move(onFailure));
}

void Update(float deltaTime) {
    if (addSecondDeltaTime.Reaches(deltaTime))
        WebTime = WebTime + 1;
    if (syncDeltaTime.Passes(deltaTime)) {
        for (const WebRequest::Ticket ticket : periodicSync)
            Machine::Current().http.Abandon(ticket);
        periodicSync = Sync({}, CannotLoadTime);
    }
}

void Reset() {
    WebTime = GameTime();
    addSecondDeltaTime.Reset();
    syncDeltaTime.Reset();
    periodicSync.clear();
}

} // namespace TimeManager
