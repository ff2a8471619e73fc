#pragma once

#include <cstddef>
#include <cstdint>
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
    /// 0 when no complete answer arrived, when the request was given up, and for an answer that the parser
    /// refuses or whose header or body was longer than HttpClient allows.
    int status = 0;
    std::string body;
    /// Keyed by the header's name in lower case.
    std::map<std::string, std::string> headers;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// The longest body that a reply may have. The longest that the game needs is a cloud save, which the
    /// store keeps up to 8 MB; a reply that goes past this is abandoned, and fails as a cut-off one does.
    static constexpr size_t MaxReplyBytes = 9 << 20;
    /// The longest status line and header that a reply may have, together. Any server's own take a few
    /// hundred bytes; one that goes past this is abandoned as well.
    static constexpr size_t MaxHeaderBytes = 64 << 10;

    /// The most requests that wait for their answers at once. A request beyond them gives up the oldest,
    /// whose callback gets a failed response, as if the network had failed it, so that no file that saving
    /// needs is ever held by requests.
    static constexpr size_t MostWaiting = 16;

    /// Names a request, to give it up.
    using Ticket = uint64_t;

    virtual ~HttpClient() = default;

    /// Returns at once. `done` runs later on the main thread, whatever the outcome, unless the game has quit
    /// or the request has been abandoned.
    virtual Ticket Send(HttpRequest request, Callback done) = 0;
    /// Gives up a request whose answer is of no more use: its connection closes, and its callback never
    /// runs. Does nothing once it has ended.
    virtual void Abandon(Ticket ticket) = 0;
};
