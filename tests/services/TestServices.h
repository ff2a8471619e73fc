#pragma once

#include "core/Archive.h"
#include "playtest/ManualClock.h"
#include "services/LocalServices.h"
#include "support/FileLimit.h"
#include "support/TestMachine.h"

#include <httplib.h>
#include <unistd.h>

#include <vector>

/// The local services on a folder and a clock of their own, and a client that speaks real HTTP to them.
class TestServices {
public:
    TestServices() { Restart(); }

    void Restart() {
        running.reset();
        running.emplace(LocalServices::Options{.dataDir = folder.path,
                                               .now = [this] { return time.UnixMilliseconds(); }});
    }

    std::string Url() const { return running->Url(); }

    /// The request's URL is taken from its path on.
    HttpResponse Send(const HttpRequest& request) const {
        httplib::Client client(Url());
        client.set_url_encode(false);
        client.set_read_timeout(60);
        httplib::Request sent;
        sent.method = request.method;
        sent.path = request.url.substr(request.url.starts_with(Url()) ? Url().size() : 0);
        sent.headers = {request.headers.begin(), request.headers.end()};
        sent.body = request.body;
        const httplib::Result result = client.send(sent);
        if (!result)
            return {};
        return {result->status, result->body, {{"last-modified", result->get_header_value("Last-Modified")}}};
    }

    template <class Request>
    HttpResponse Post(const Request& request) const {
        return Send({"POST", Request::Path, {}, ToJson(request)});
    }

    template <class Request>
    typename Request::Reply Call(const Request& request) const {
        return FromJson<typename Request::Reply>(Post(request).body);
    }

    /// Carries a game's requests here and the answers back, until none is left.
    void Serve(FakeHttp& http) const {
        while (!http.pending.empty()) {
            const HttpRequest request = http.pending.front().request;
            http.Answer(request.url, Send(request));
        }
    }

    TempDir folder;
    ManualClock time{TestMachine::StartTime().ToUnix(), 0};

private:
    std::optional<LocalServices> running;
};

/// Sockets that are closed when it goes, whatever happens.
struct OpenSockets {
    explicit OpenSockets(size_t count, int (*open)()) : handles(count) {
        for (int& handle : handles)
            handle = open();
    }
    ~OpenSockets() {
        for (const int handle : handles)
            if (handle >= 0)
                close(handle);
    }
    OpenSockets(const OpenSockets&) = delete;
    OpenSockets& operator=(const OpenSockets&) = delete;

    std::vector<int> handles;
};
