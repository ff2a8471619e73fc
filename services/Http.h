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
    /// The methods that the target takes, told beside a refusal of another.
    const char* allowed = nullptr;
    /// The most bytes that its body may have.
    uint64_t bodyLimit = 0;
    /// The bytes that the request or its reply may hold in memory beyond those of an ordinary record. They
    /// come out of a budget that all connections share, a share of it for each client address, so that many
    /// large ones cannot exhaust memory nor one client take it all.
    uint64_t largeBytes = 0;
    /// The header must pass `Handler::admit` before anything is reserved or read for it.
    bool needsAdmission = false;
    /// Serving it hashes a password, which takes long and much memory, so it waits its turn apart.
    bool hashes = false;
};

struct Handler {
    /// Runs on the thread that reads the connections, so it must be quick and touch no file.
    std::function<Screening(const Header&)> screen;
    /// Runs on a worker, before the body is read, for a header that `screen` sent on to it; its screening
    /// replaces the first one. It may read the database but must not hash.
    std::function<Screening(const Header&)> admit;
    /// Runs on a worker of the server's pools, any number at once.
    std::function<Response(const Request&)> serve;
};

} // namespace Services::Http
