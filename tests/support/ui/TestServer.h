#pragma once

#include <httplib.h>

#include <thread>

/// A server on a free loopback port that answers every request through one handler.
class TestServer {
public:
    explicit TestServer(const httplib::Server::Handler& handler) {
        http.Get(".*", handler).Post(".*", handler).Put(".*", handler);
        http.set_keep_alive_max_count(1);
        url = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running())
            std::this_thread::yield();
    }

    ~TestServer() {
        http.stop();
        listener.join();
    }

    std::string url;

private:
    httplib::Server http;
    std::thread listener;
};
