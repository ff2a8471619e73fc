#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// How the connections of an attack behave besides their kind.
struct AttackManner {
    /// The loopback address that the connections come from.
    std::string from = "127.0.0.1";
    /// The pace of each connection's body, either way.
    double bytesPerSecond = 0;
    /// What a SlowUpload sends after its header.
    size_t bodyBytes = 0;
};

/// Many connections to a server on the loopback that each misbehave in the same way, all driven by one thread
/// for as long as the attack lives. The server cuts a connection off when it answers it, closes it or resets
/// it; an answer to a download must be a refusal, since its 200 is what the attack holds.
class Attack {
public:
    using Clock = std::chrono::steady_clock;

    enum class Kind {
        /// The header of a login, and then header lines without end, as fast as the server takes them.
        HeaderFlood,
        /// The header of a request, one byte to each connection every 50 ms.
        Trickle,
        /// A whole request, whose reply is never read.
        UnreadReply,
        /// A request that waits for its answer.
        Waiting,
        /// A header, and then its body at `Manner::bytesPerSecond`.
        SlowUpload,
        /// A whole request, whose reply is read at `Manner::bytesPerSecond`.
        SlowDownload,
    };

    using Manner = AttackManner;

    /// `request` is what an UnreadReply, a Waiting, a SlowUpload (its header) or a SlowDownload sends; the
    /// others make their own. When `renew`, each connection that is cut off is followed by another, so that
    /// the attack keeps its strength.
    Attack(Kind kind, int port, int count, bool renew, std::string request = "", Manner manner = {});
    ~Attack();
    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;

    void StopRenewing();
    /// How many connections the server has not cut off yet.
    int Open() const;
    /// How many connections the server has cut off so far.
    int CutOffs() const;
    /// Waits until the server has cut off every connection or `limit` has passed; true in the first case.
    bool WaitUntilAllCutOff(Clock::duration limit) const;
    /// The longest that the server took to cut off a connection, from its start, so far.
    Clock::duration LongestToCutOff() const;

private:
    struct Peer {
        int socket = -1;
        size_t sent = 0;
        size_t received = 0;
        bool isCutOff = false;
        /// An UnreadReply whose reply is arriving, and which waits for the server to give up on it.
        bool isAnswered = false;
        Clock::time_point opened;
    };

    void Run(const std::stop_token& stop);
    /// Connects `peer` afresh.
    void Renew(Peer& peer);
    /// What the socket takes of `bytes` now. Returns false once the peer has been cut off.
    bool Send(Peer& peer, std::string_view bytes);
    void CutOff(Peer& peer);
    /// The bytes of its body that a slow peer should have moved by now.
    size_t Due(const Peer& peer) const;
    /// What a slow download takes of its reply now.
    void ReadSome(Peer& peer);

    Kind kind;
    int port;
    std::string request;
    Manner manner;
    mutable std::mutex mutex;
    bool isRenewing;
    std::vector<Peer> peers;
    int cutOffs = 0;
    Clock::duration longest{};
    std::jthread driver;
};

/// One plain request on a connection of its own, and its reply read to its end.
struct Exchange {
    /// The reply's status, or 0 when it did not arrive whole within the time given.
    int status = 0;
    /// The status line and the header fields.
    std::string head;
    std::string body;
    std::chrono::steady_clock::duration took{};
};

Exchange Ask(int port, const std::string& request, std::chrono::milliseconds limit);
/// The same on `socket`, which it connects, and closes.
Exchange Ask(int socket, int port, const std::string& request, std::chrono::milliseconds limit);

/// Sends `header` and then a body of `bodyBytes`, the first `pacedBytes` of it at `bytesPerSecond` and the
/// rest at once, on the connected `socket`; false when the server stops taking it.
bool SendAtPace(int socket, const std::string& header, size_t bodyBytes, double bytesPerSecond,
                size_t pacedBytes = SIZE_MAX);
/// Reads a reply on the connected `socket` to its end: its first `pacedBytes` at `bytesPerSecond`, and the
/// rest as fast as it comes. Closes the socket.
std::string ReadAtPace(int socket, double bytesPerSecond, size_t pacedBytes = SIZE_MAX);

/// The loopback address of the `index`th of many attackers, from 1: 127.0.2.1 and on.
std::string AttackerAddress(int index);

/// A socket that is not connected yet; throws when there is none.
int OpenSocket();
/// The same, bound to the loopback address `from`.
int OpenSocketFrom(const std::string& from);
bool ConnectSocket(int socket, int port);
std::string GetRequest(const std::string& path);
std::string PostRequest(const std::string& path, const std::string& body);

/// The resident memory of this process; under a sanitizer, whose resident memory holds much of its own, the
/// memory allocated and not yet freed.
int64_t MemoryBytes();
