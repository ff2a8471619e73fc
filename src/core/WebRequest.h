#pragma once

#include "core/Archive.h"
#include "core/Define.h"
#include "platform/HttpClient.h"

#include <optional>
#include <vector>

namespace Util {

/// False for a network error or a status of 400 or more.
bool CheckRequestStatus(const HttpResponse& response);

} // namespace Util

/// All of the game's network traffic. Each call returns at once; its callback, if it has one, runs on the
/// main thread whatever the outcome. Nothing is retried.
namespace WebRequest {

using Callback = HttpClient::Callback;

using Ticket = HttpClient::Ticket;

Ticket Get(std::string url, Callback callback, HttpHeaders headers = {});
Ticket Head(std::string url, Callback callback, HttpHeaders headers = {});
Ticket Put(std::string url, std::string body, Callback callback, HttpHeaders headers = {});
Ticket Post(std::string url, std::string json, Callback callback, HttpHeaders headers = {});

/// Reads the body of a successful response through `visit`. A body that does not fit is logged.
bool ReadBody(const HttpResponse& response, const Archive::Visitor& visit);

/// The record in a response; nothing after a transport failure, or when the body is not such a record.
template <class Reply>
std::optional<Reply> ReplyOf(const HttpResponse& response) {
    Reply reply;
    if (!ReadBody(response, [&](Archive& archive) { archive.Value(reply); }))
        return std::nullopt;
    return reply;
}

/// Posts one of API's requests to the game server and ignores the reply.
template <class Request>
void Call(const Request& request) {
    Post(Define::api + Request::Path, ToJson(request), {});
}

/// Posts one of API's requests to the game server. `done` gets what ReplyOf gives.
template <class Request>
Ticket Call(const Request& request, std::function<void(const std::optional<typename Request::Reply>&)> done) {
    return Post(Define::api + Request::Path, ToJson(request),
                [done = std::move(done)](const HttpResponse& response) {
                    done(ReplyOf<typename Request::Reply>(response));
                });
}

/// The requests whose answers serve one thing, such as a dialog or the latest of its choices, and are of no
/// use without it. Clearing it, or its end, gives up those that still wait: their connections close, and
/// their callbacks never run.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { Clear(); }

    void Clear();
    /// Holds the request sent as `ticket` with the rest.
    void Keep(Ticket ticket);

private:
    /// Those that have ended are kept too, until the next clear, which passes them by.
    std::vector<Ticket> tickets;
    /// The client that sent them, which is still there when a dialog goes with the game.
    HttpClient* client = nullptr;
};

} // namespace WebRequest
