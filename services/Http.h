#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>

#include <cstdint>
#include <functional>

// What passes between the server and the routes: whole messages, and what a header alone decides.
namespace Services::Http {

using Header = boost::beast::http::request_header<>;
using Request = boost::beast::http::request<boost::beast::http::string_body>;
using Response = boost::beast::http::response<boost::beast::http::string_body>;
using Status = boost::beast::http::status;

/// What the routes make of a request once its header has arrived, before its body is read.
struct Screening {
    /// Answers the request at once with this status, unless it is `unknown`.
    Status refusal = Status::unknown;
    /// The most bytes that its body may have.
    uint64_t bodyLimit = 0;
    /// The bytes that the request or its reply may hold in memory beyond those of an ordinary record. They
    /// come out of a budget that all connections share, so that many large ones cannot exhaust memory.
    uint64_t largeBytes = 0;
};

struct Handler {
    /// Runs on the thread that reads the connections, so it must be quick.
    std::function<Screening(const Header&)> screen;
    /// Runs on a worker of the server's pool, any number at once.
    std::function<Response(const Request&)> serve;
};

} // namespace Services::Http
