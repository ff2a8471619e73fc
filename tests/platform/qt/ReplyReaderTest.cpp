#include "platform/qt/ReplyReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Read {
    ReplyReader::Outcome outcome;
    HttpResponse response;
};

/// Hands the reply over in the pieces that end at `cuts`, as a connection might deliver it, and then ends.
Read ReadInPieces(std::string_view reply, std::vector<size_t> cuts) {
    ReplyReader reader(false);
    cuts.push_back(reply.size());
    size_t from = 0;
    ReplyReader::Outcome outcome = ReplyReader::Outcome::Reading;
    for (const size_t cut : cuts) {
        outcome = reader.Take(reply.substr(from, cut - from));
        from = cut;
    }
    if (outcome == ReplyReader::Outcome::Reading)
        outcome = reader.End();
    return {outcome, reader.Response()};
}

TEST(ReplyReaderTest, AReplyReadsTheSameHoweverItsBytesAreSplit) {
    // A chunked body whose last chunk comes first was once read in a way that asserted, split before the
    // trailer's end; so was one with a trailer.
    const struct {
        std::string reply;
        int status;
        std::string body;
        bool endsWithTheConnection = false;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 200, ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-Trailer: 1\r\n\r\n", 200, ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;a=b\r\nabc\r\n1\r\nd\r\n0\r\n\r\n", 200,
         "abcd"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok", 201, "ok"},
        {"HTTP/1.0 200 OK\r\n\r\nuntil the end", 200, "until the end", true},
    };
    for (const auto& [reply, status, body, endsWithTheConnection] : cases) {
        SCOPED_TRACE(reply);
        for (size_t first = 0; first <= reply.size(); ++first) {
            for (size_t second = first; second <= reply.size(); ++second) {
                const Read read = ReadInPieces(reply, {first, second});
                ASSERT_EQ(read.outcome, ReplyReader::Outcome::Complete) << first << ", " << second;
                ASSERT_EQ(read.response.status, status) << first << ", " << second;
                ASSERT_EQ(read.response.body, body) << first << ", " << second;
            }
        }
        std::vector<size_t> everyByte(reply.size());
        for (size_t cut = 0; cut < reply.size(); ++cut)
            everyByte[cut] = cut;
        EXPECT_EQ(ReadInPieces(reply, everyByte).response.body, body);
        // Cut off anywhere short of its end, none is complete, but for one that ends where its connection
        // does.
        for (size_t end = 0; end < reply.size() && !endsWithTheConnection; ++end)
            EXPECT_NE(ReadInPieces(reply.substr(0, end), {}).outcome, ReplyReader::Outcome::Complete) << end;
    }
}

} // namespace
