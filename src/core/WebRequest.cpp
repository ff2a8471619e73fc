#include "core/WebRequest.h"

#include "platform/Log.h"
#include "platform/Machine.h"

bool Util::CheckRequestStatus(const HttpResponse& response) {
    constexpr int FirstErrorStatus = 400;
    return response.status != 0 && response.status < FirstErrorStatus;
}

namespace WebRequest {
namespace {

void Send(HttpRequest request, Callback callback) {
    Machine::Current().http.Send(std::move(request),
                                 [callback = std::move(callback)](const HttpResponse& response) {
                                     if (callback)
                                         Log::Catching([&] { callback(response); });
                                 });
}

} // namespace

void Get(std::string url, Callback callback, HttpHeaders headers) {
    Send({"GET", std::move(url), std::move(headers)}, std::move(callback));
}

void Head(std::string url, Callback callback, HttpHeaders headers) {
    Send({"HEAD", std::move(url), std::move(headers)}, std::move(callback));
}

void Put(std::string url, std::string body, Callback callback, HttpHeaders headers) {
    Send({"PUT", std::move(url), std::move(headers), std::move(body)}, std::move(callback));
}

void Post(std::string url, std::string json, Callback callback, HttpHeaders headers) {
    headers.emplace_back("Content-Type", "application/json");
    Send({"POST", std::move(url), std::move(headers), std::move(json)}, std::move(callback));
}

bool ReadBody(const HttpResponse& response, const Archive::Visitor& visit) {
    if (!Util::CheckRequestStatus(response))
        return false;
    try {
        Archive::Read(response.body, visit);
        return true;
    } catch (const ArchiveError& error) {
        Log::Error("服务器返回的数据无法解析:", error);
        return false;
    }
}

} // namespace WebRequest
