#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/optional/optional.hpp>

#include <cstdint>
#include <functional>
#include <string>

// What passes between the server and the routes: whole messages, and what a header alone decides.
namespace Services::Http {

/// A body held as text that takes memory only as it arrives, never on the length that its header states: the
/// server makes room for it piece by piece, and counts that room against the client's share.
struct ArrivingBody {
    using value_type = std::string;
    using writer = boost::beast::http::string_body::writer;

    static uint64_t size(const value_type& body) { return body.size(); }

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(boost::beast::http::header<isRequest, Fields>&, value_type& body) : body(body) {}

        void init(const boost::optional<uint64_t>&, boost::system::error_code& error) { error = {}; }

        template <class Buffers>
        size_t put(const Buffers& buffers, boost::system::error_code& error) {
            size_t taken = 0;
            const auto end = boost::asio::buffer_sequence_end(buffers);
            for (auto next = boost::asio::buffer_sequence_begin(buffers); next != end; ++next) {
                const boost::asio::const_buffer piece = *next;
                body.append(static_cast<const char*>(piece.data()), piece.size());
                taken += piece.size();
            }
            error = {};
            return taken;
        }

        void finish(boost::system::error_code& error) { error = {}; }

    private:
        value_type& body;
    };
};

using Header = boost::beast::http::request_header<>;
using Request = boost::beast::http::request<ArrivingBody>;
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
    /// The bytes that serving the request holds beside its body, taken once the body is whole, and replaced
    /// by those of the reply once it is made. They come out of the budget that all connections share, a
    /// share of it for each client address, as the body does while it arrives, so that many large ones
    /// cannot exhaust memory nor one client take it all.
    uint64_t largeBytes = 0;
    /// The header must pass `Handler::admit` before anything is reserved or read for it.
    bool needsAdmission = false;
    /// Serving it hashes a password, which takes long and much memory, so it waits its turn apart.
    bool hashes = false;
    /// Serving it reads nothing and takes no time, so it is answered at once, on the thread that reads the
    /// connections, and never waits behind the workers.
    bool costsNothing = false;
};

struct Handler {
    /// Runs on the thread that reads the connections, so it must be quick and touch no file.
    std::function<Screening(const Header&)> screen;
    /// Runs on a thread of its own, before the body is read, for a header that `screen` sent on to it; its
    /// screening replaces the first one. It may read the database but must not hash, and it never waits
    /// behind the requests that are served, since it is quick and may spare reading a body.
    std::function<Screening(const Header&)> admit;
    /// Runs on a worker of the server's pools, any number at once, or at once for what costs nothing.
    std::function<Response(const Request&)> serve;
};

} // namespace Services::Http
