#pragma once

#include "core/GameTime.h"
#include "core/Prompter.h"
#include "platform/DeviceSettings.h"
#include "platform/HttpClient.h"
#include "platform/Machine.h"
#include "playtest/ManualClock.h"
#include "support/FakeAds.h"
#include "support/TempDir.h"

#include <memory>
#include <mutex>
#include <vector>

/// Holds every request until the test answers it.
class FakeHttp final : public HttpClient {
public:
    struct Pending {
        HttpRequest request;
        Callback done;
        Ticket ticket = 0;
    };

    Ticket Send(HttpRequest request, Callback done) override;
    void Abandon(Ticket ticket) override;

    int Count(std::string_view urlPart) const;
    /// Answers the oldest request whose URL holds `urlPart`, and returns it. Throws when there is none.
    HttpRequest Answer(std::string_view urlPart, const HttpResponse& response);
    HttpRequest Answer(std::string_view urlPart, std::string body) {
        return Answer(urlPart, {200, std::move(body)});
    }
    /// Ends that request as a network error.
    HttpRequest Fail(std::string_view urlPart) { return Answer(urlPart, HttpResponse()); }

    std::vector<Pending> pending;

private:
    Ticket lastTicket = 0;
};

class MemorySettings final : public DeviceSettings {
public:
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = value;
    }
    void Delete(std::string_view key) override { values.erase(std::string(key)); }

private:
    std::optional<std::string> Read(std::string_view key) const override;

    std::map<std::string, std::string> values;
};

class FakeApplication final : public Application {
public:
    void Quit(int status) override { exitStatus = status; }
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void Post(std::function<void()> task) override;
    void RunPosted();

    std::optional<int> exitStatus;
    std::vector<std::string> openedUrls;

private:
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

class RecordingPrompter final : public Prompter {
public:
    void ShowFloatMsg(const std::string& content) override { toasts.push_back(content); }
    void ShowFloatMsgInQueue(const std::string& content) override { toasts.push_back(content); }
    void OpenConfirmDialog(Confirmation confirmation) override { dialogs.push_back(std::move(confirmation)); }

    std::vector<std::string> toasts;
    std::vector<Confirmation> dialogs;
};

/// A machine for the rules alone, with Global set up afresh: a new profile, a fixed seed, both clocks at
/// StartTime, and a data folder of its own.
class TestMachine {
public:
    /// 2026-01-05 12:00:00.
    static GameTime StartTime();

    explicit TestMachine(std::string deviceID = "test-device");
    ~TestMachine();

    /// Opens the packaged game data as Global::db.
    static void OpenGameData();

    TempDir dataDir;
    FakeApplication app;
    ManualClock clock;
    FakeHttp http;
    MemorySettings settings;
    FakeAds ads{app};
    Machine machine;
    const std::shared_ptr<RecordingPrompter> prompts = std::make_shared<RecordingPrompter>();
};
