#include "platform/qt/ReplyReader.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <cctype>
#include <iterator>

namespace http = boost::beast::http;

namespace {

constexpr int FirstStatus = 100;
constexpr int SwitchingProtocols = 101;
constexpr int FirstFinalStatus = 200;
/// The shortest end that a chunked body can have: "0\r\n\r\n". Beast 1.74 asserts, wrongly, when it comes
/// back to a last chunk that it has begun with fewer bytes than that, so a chunked body is handed to it only
/// in pieces of at least this many, which any body that is yet to end still has to come.
constexpr size_t ShortestChunkedEnd = 5;
/// The shape of a status line that gives no reason.
constexpr std::string_view StatusWithoutReason = "HTTP/1.1 200";

constexpr std::string_view HeaderTooLong = "回复头过长,已放弃:";
constexpr std::string_view BodyTooLong = "回复过长,已放弃:";

std::string Text(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

} // namespace

class ReplyReader::Parser final : public http::response_parser<http::string_body> {
public:
    explicit Parser(bool isHead) {
        header_limit(static_cast<std::uint32_t>(HttpClient::MaxHeaderBytes));
        body_limit(HttpClient::MaxReplyBytes);
        // Beast stops once the header is in, so that it can be counted apart from the body.
        eager(false);
        skip(isHead);
    }
};

ReplyReader::ReplyReader(bool isHead) : isHead(isHead), parser(std::make_unique<Parser>(isHead)) {}

ReplyReader::~ReplyReader() = default;

ReplyReader::Outcome ReplyReader::Take(std::string_view bytes) {
    if (outcome != Outcome::Reading)
        return outcome;
    Append(bytes);
    return Read();
}

void ReplyReader::Append(std::string_view bytes) {
    size_t at = 0;
    for (; at < bytes.size() && isInHeader; ++at) {
        const char byte = bytes[at];
        if (byte != '\n') {
            if (afterReturn)
                ++lineBytes;
            afterReturn = byte == '\r';
            lineBytes += afterReturn ? 0 : 1;
            if (isStatusLine && !afterReturn && statusLine.size() <= StatusWithoutReason.size())
                statusLine += byte;
            pending += byte;
            continue;
        }
        // "HTTP/1.1 200" and nothing more.
        if (isStatusLine && statusLine.size() == StatusWithoutReason.size() &&
            statusLine.starts_with("HTTP/") && statusLine[StatusWithoutReason.size() - 4] == ' ')
            pending.insert(pending.size() - (afterReturn ? 1 : 0), " ");
        if (!afterReturn)
            pending += '\r';
        pending += '\n';
        isInHeader = lineBytes > 0;
        isStatusLine = false;
        afterReturn = false;
        lineBytes = 0;
    }
    pending.append(bytes.substr(at));
}

ReplyReader::Outcome ReplyReader::End() {
    if (outcome != Outcome::Reading)
        return outcome;
    // What is left over is less than any chunked body's end, and a header's end is taken as it comes.
    if (parser->is_header_done() && pending.empty()) {
        boost::beast::error_code error;
        parser->put_eof(error);
        if (error == http::error::body_limit)
            return GiveUp(BodyTooLong);
        if (!error && parser->is_done()) {
            response.body = std::move(parser->get().body());
            return outcome = Outcome::Complete;
        }
    }
    if (parser->is_header_done())
        response.body = parser->get().body();
    return outcome = Outcome::Refused;
}

ReplyReader::Outcome ReplyReader::Read() {
    // A read position: what the parser has taken is dropped from the front once, when this returns.
    size_t taken = 0;
    while (outcome == Outcome::Reading && taken < pending.size()) {
        const std::string_view waiting = std::string_view(pending).substr(taken);
        const bool isHeader = !parser->is_header_done();
        if (!isHeader && parser->chunked() && waiting.size() < ShortestChunkedEnd)
            break;
        const size_t bodyBefore = parser->get().body().size();
        boost::beast::error_code error;
        const size_t used = parser->put(boost::asio::buffer(waiting.data(), waiting.size()), error);
        taken += used;
        const bool needsMore = error == http::error::need_more;
        // Beast takes a line or a header only once it is whole, so what it leaves is what it waits on.
        const size_t held = needsMore ? pending.size() - taken : 0;
        if (isHeader) {
            headerBytes += used;
            if (headerBytes + held > HttpClient::MaxHeaderBytes)
                return GiveUp(HeaderTooLong);
        } else if (parser->chunked()) {
            // A long body of small chunks has many lines around them, so they are bounded as a body is,
            // though nothing of them is held; the line of a chunk, and the trailer, are bounded as a header.
            framingBytes += used - (parser->get().body().size() - bodyBefore);
            if (framingBytes > HttpClient::MaxReplyBytes)
                return GiveUp(BodyTooLong);
            if (headerBytes + held > HttpClient::MaxHeaderBytes)
                return GiveUp(HeaderTooLong);
        }
        if (needsMore)
            break;
        if (error == http::error::header_limit)
            return GiveUp(HeaderTooLong);
        if (error == http::error::body_limit)
            return GiveUp(BodyTooLong);
        if (error) {
            outcome = Outcome::Refused;
            break;
        }
        if (isHeader && parser->is_header_done())
            TakeHeader();
        if (outcome == Outcome::Reading && parser->is_done()) {
            if (headerBytes + TrailerBytes() > HttpClient::MaxHeaderBytes)
                return GiveUp(HeaderTooLong);
            if (response.status >= FirstFinalStatus) {
                response.body = std::move(parser->get().body());
                outcome = Outcome::Complete;
            } else {
                // An interim answer, such as 100 Continue; the real one follows, within the same bound.
                parser = std::make_unique<Parser>(isHead);
                response = {};
                const std::string rest = pending.substr(taken);
                pending.resize(taken);
                isInHeader = isStatusLine = true;
                statusLine.clear();
                Append(rest);
            }
        }
    }
    pending.erase(0, taken);
    return outcome;
}

size_t ReplyReader::TrailerBytes() const {
    // The parser adds the trailer's fields to the header's, as lines of "name: value".
    constexpr size_t Punctuation = 4;
    size_t bytes = 0;
    const auto& fields = parser->get();
    for (auto field = std::next(fields.begin(), static_cast<std::ptrdiff_t>(headerFields));
         field != fields.end(); ++field)
        bytes += field->name_string().size() + field->value().size() + Punctuation;
    return bytes;
}

void ReplyReader::TakeHeader() {
    const auto& header = parser->get();
    headerFields = static_cast<size_t>(std::distance(header.begin(), header.end()));
    response.status = static_cast<int>(header.result_int());
    // A switch of protocols is no answer to a request that asked for none.
    if (response.status < FirstStatus || response.status == SwitchingProtocols) {
        response = {};
        outcome = Outcome::Refused;
        return;
    }
    for (const auto& field : header) {
        std::string name = Text(field.name_string());
        for (char& letter : name)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        auto [value, isNew] = response.headers.try_emplace(std::move(name), Text(field.value()));
        if (!isNew)
            value->second += ", " + Text(field.value());
    }
    parser->eager(true);
}

ReplyReader::Outcome ReplyReader::GiveUp(std::string_view reason) {
    why = reason;
    response = {};
    pending.clear();
    return outcome = Outcome::TooLong;
}
