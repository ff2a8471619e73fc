#pragma once

#include "platform/HttpClient.h"

#include <memory>
#include <string_view>

/// Reads one reply to a request as its bytes arrive, through Beast's parser, and counts it against
/// HttpClient's bounds as it goes, so that neither a header nor a body that never ends is ever held whole. It
/// holds no more of what has arrived than the parser has yet to take: a line around a chunk, or a header.
class ReplyReader {
public:
    enum class Outcome {
        Reading,
        /// The whole reply has arrived.
        Complete,
        /// Not a reply that the parser reads, or one cut off before its end.
        Refused,
        /// Longer than HttpClient allows; `Why` says which part.
        TooLong,
    };

    /// A reply to HEAD has no body, whatever its header says.
    explicit ReplyReader(bool isHead);
    ~ReplyReader();
    ReplyReader(const ReplyReader&) = delete;
    ReplyReader& operator=(const ReplyReader&) = delete;

    /// Takes what has arrived, while the outcome is Reading.
    Outcome Take(std::string_view bytes);
    /// The connection has ended: a reply that ends with it is complete, any other is cut off.
    Outcome End();

    /// The status, headers and body, once the header has been read; their part so far when cut off.
    const HttpResponse& Response() const { return response; }
    /// The warning to log for a reply that was too long.
    std::string_view Why() const { return why; }

private:
    class Parser;

    /// Adds what has arrived to what waits. A header's lines are written in full as they come: a bare line
    /// feed ends a line as a carriage return and a line feed do, and a status without a reason gets the space
    /// after its code, as servers that write them mean them and the parser wants them.
    void Append(std::string_view bytes);
    Outcome Read();
    Outcome ReadHeader();
    Outcome ReadBody();
    Outcome GiveUp(std::string_view reason);
    void TakeHeader();
    /// Of a trailer that has arrived whole.
    size_t TrailerBytes() const;

    const bool isHead;
    std::unique_ptr<Parser> parser;
    /// What has arrived and the parser has not yet taken.
    std::string pending;
    /// Of the header whose lines are still being written in full.
    bool isInHeader = true;
    bool isStatusLine = true;
    bool afterReturn = false;
    size_t lineBytes = 0;
    std::string statusLine;
    /// Of the interim answers and the header.
    size_t headerBytes = 0;
    /// Of a chunked body: the lines around its chunks.
    size_t framingBytes = 0;
    /// Those of the header, which a trailer's follow.
    size_t headerFields = 0;
    HttpResponse response;
    Outcome outcome = Outcome::Reading;
    std::string_view why;
};
