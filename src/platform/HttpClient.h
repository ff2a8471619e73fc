#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// Request headers in the order they are set; a later one replaces an earlier one of the same name.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method;
    std::string url;
    HttpHeaders headers;
    std::string body;
};

struct HttpResponse {
    /// 0 when no complete answer arrived.
    int status = 0;
    std::string body;
    /// Keyed by the header's name in lower case.
    std::map<std::string, std::string> headers;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// Returns at once. `done` runs later on the main thread, whatever the outcome, unless the game has quit.
    virtual void Send(HttpRequest request, Callback done) = 0;
};
