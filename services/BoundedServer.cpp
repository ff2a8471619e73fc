#include "services/BoundedServer.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Services {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// A request may take this long to arrive, however small it is. A game sends its header in one piece.
constexpr Clock::duration ReadGrace = std::chrono::seconds(5);
/// Beyond that grace, each byte that arrives earns the time that this pace gives it, so that a save of the
/// largest size still arrives over a slow line, and a header sent a byte at a time never does.
constexpr double LeastBytesPerSecond = 64 << 10;
/// How long one write may wait for the client to take what was sent before.
constexpr Clock::duration WriteTimeout = std::chrono::seconds(5);
/// How often a wait looks whether the server is stopping, which then does not wait for slow clients.
constexpr milliseconds StopCheck{50};
/// Connections beyond this many wait for a worker.
constexpr size_t MaxWorkers = 64;
/// Connections that the system holds while the listener has not yet taken them. Beyond these it turns new
/// ones away for a second or more, which a burst of slow clients would otherwise cause for everybody.
constexpr int WaitingConnections = SOMAXCONN;

/// Starts a worker whenever a connection comes while all the others are busy, up to MaxWorkers. A worker
/// stays until the server stops, so a quiet server keeps only the few that it has needed at once.
class Workers final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        if (jobs.size() > idle && threads.size() < MaxWorkers && Hire())
            return;
        wake.notify_one();
    }

    /// Runs what is still waiting, each of which only closes its connection now.
    void shutdown() override {
        {
            std::lock_guard lock(mutex);
            isStopping = true;
        }
        wake.notify_all();
        // Only the server's listener adds workers, and it is the one that stops them.
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    /// A machine that has no thread to spare leaves the connection to the workers that there are.
    bool Hire() {
        try {
            threads.emplace_back([this] { Work(); });
            return true;
        } catch (const std::system_error&) {
            // Without a single worker, the connection would wait for ever.
            if (threads.empty())
                throw;
            return false;
        }
    }

    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                ++idle;
                wake.wait(lock, [this] { return !jobs.empty() || isStopping; });
                --idle;
                if (jobs.empty())
                    return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    size_t idle = 0;
    bool isStopping = false;
};

/// The socket of one request. Reads fail once the request has had its time; writes, once the client has
/// taken nothing for WriteTimeout.
class Connection final : public httplib::Stream {
public:
    Connection(socket_t socket, std::function<bool()> isStopping)
        : handle(socket), isStopping(std::move(isStopping)), readDeadline(Clock::now() + ReadGrace) {}

    bool is_readable() const override { return WaitFor(POLLIN, readDeadline); }
    bool is_writable() const override { return WaitFor(POLLOUT, Clock::now() + WriteTimeout); }

    ssize_t read(char* bytes, size_t size) override {
        if (!is_readable())
            return -1;
        const ssize_t received = Retried([&] { return recv(handle, bytes, size, 0); });
        if (received > 0)
            readDeadline += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(static_cast<double>(received) / LeastBytesPerSecond));
        return received;
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable())
            return -1;
        return Retried([&] { return send(handle, bytes, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return handle; }

private:
    template <class Call>
    static ssize_t Retried(Call call) {
        ssize_t result = 0;
        do
            result = call();
        while (result < 0 && errno == EINTR);
        return result;
    }

    bool WaitFor(short events, Clock::time_point deadline) const {
        while (!isStopping()) {
            const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
            if (left <= milliseconds::zero())
                return false;
            pollfd watched{.fd = handle, .events = events, .revents = 0};
            const int ready = poll(&watched, 1, static_cast<int>(std::min(left, StopCheck).count()));
            // A hang-up or an error counts as ready, so that the next call reports it.
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
        return false;
    }

    template <class Getter>
    void Address(Getter getter, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        char host[NI_MAXHOST] = "";
        char service[NI_MAXSERV] = "0";
        if (getter(handle, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service,
                        sizeof service, NI_NUMERICHOST | NI_NUMERICSERV);
        ip = host;
        port = std::atoi(service);
    }

    socket_t handle;
    std::function<bool()> isStopping;
    Clock::time_point readDeadline;
};

} // namespace

BoundedServer::BoundedServer() {
    new_task_queue = [] { return new Workers; };
}

int BoundedServer::Bind(const std::string& host, int port) {
    if (port == 0)
        port = bind_to_any_port(host);
    else if (!bind_to_port(host, port))
        port = -1;
    // Listening again only widens the queue.
    if (port >= 0 && ::listen(svr_sock_, WaitingConnections) != 0)
        port = -1;
    return port;
}

bool BoundedServer::process_and_close_socket(socket_t socket) {
    Connection connection(socket, [this] { return svr_sock_ == INVALID_SOCKET; });
    bool isClosed = false;
    // One request a connection: a connection kept open for another would hold its worker meanwhile.
    const bool isServed = process_request(connection, true, isClosed, nullptr);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return isServed;
}

} // namespace Services
