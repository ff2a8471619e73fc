/*
 * Hands GET, HEAD, PUT and POST requests to the machine's HTTP client and reads the bodies that
 * come back. The four verbs go through Send, which wraps the caller's callback. ReadBody checks
 * the status before it parses, and Scope remembers tickets so that waiting requests can be
 * abandoned together.
 */
#include "core/WebRequest.h"

#include "platform/Log.h"
#include "platform/Machine.h"

#include <utility>

bool Util::CheckRequestStatus(const HttpResponse& response) {
    constexpr int FirstErrorStatus = 400;
    return response.status != 0 && response.status < FirstErrorStatus;
}

namespace WebRequest {
namespace {

Ticket Send(HttpRequest request, Callback callback) {
    return Machine::Current().http.Send(std::move(request),
                                        [callback = std::move(callback)](const HttpResponse& response) {
                                            // The callback may be empty, as in the form of Call
                                            // that ignores the reply.
                                            if (callback)
                                                Log::Catching([&] { callback(response); });
                                        });
}

} // namespace

Ticket Get(std::string url, Callback callback, HttpHeaders headers) {
    return Send({"GET", std::move(url), std::move(headers)}, std::move(callback));
}

Ticket Head(std::string url, Callback callback, HttpHeaders headers) {
    return Send({"HEAD", std::move(url), std::move(headers)}, std::move(callback));
}

Ticket Put(std::string url, std::string body, Callback callback, HttpHeaders headers) {
    return Send({"PUT", std::move(url), std::move(headers), std::move(body)}, std::move(callback));
}

Ticket Post(std::string url, std::string json, Callback callback, HttpHeaders headers) {
    headers.emplace_back("Content-Type", "application/json");
    return Send({"POST", std::move(url), std::move(headers), std::move(json)}, std::move(callback));
}

void Scope::Clear() {
    // The list is emptied before the first Abandon, so a second Clear finds nothing. Without
    // tickets the loop never touches `client`, which is null until the first Keep.
    for (const Ticket ticket : std::exchange(tickets, {}))
        client->Abandon(ticket);
}

void Scope::Keep(Ticket ticket) {
    client = &Machine::Current().http;
    tickets.push_back(ticket);
}

bool ReadBody(const HttpResponse& response, const Archive::Visitor& visit) {
    if (!Util::CheckRequestStatus(response))
        return false;
    // Only ArchiveError turns into false here. `visit` may have filled part of its target by then,
    // so a caller must drop the record on false, as ReplyOf does.
    try {
        Archive::Read(response.body, visit);
        return true;
    } catch (const ArchiveError& error) {
        Log::Error("服务器返回的数据无法解析:", error);
        return false;
    }
}

} // namespace WebRequest
