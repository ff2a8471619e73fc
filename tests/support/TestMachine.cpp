#include "support/TestMachine.h"

#include "core/Global.h"
#include "core/Random.h"
#include "core/SqliteService.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The result keeps a view of the text, so it must not outlive it.
auto UrlHolds(std::string_view part) {
    return [part](const FakeHttp::Pending& pending) {
        return pending.request.url.find(part) != std::string::npos;
    };
}

} // namespace

HttpClient::Ticket FakeHttp::Send(HttpRequest request, Callback done) {
    // Tickets start at 1, so 0 is never handed out.
    pending.push_back({std::move(request), std::move(done), ++lastTicket});
    return lastTicket;
}

void FakeHttp::Abandon(Ticket ticket) {
    std::erase_if(pending, [ticket](const Pending& waiting) { return waiting.ticket == ticket; });
}

int FakeHttp::Count(std::string_view urlPart) const {
    return static_cast<int>(std::count_if(pending.begin(), pending.end(), UrlHolds(urlPart)));
}

HttpRequest FakeHttp::Answer(std::string_view urlPart, const HttpResponse& response) {
    const auto found = std::find_if(pending.begin(), pending.end(), UrlHolds(urlPart));
    if (found == pending.end())
        throw std::runtime_error("no request is waiting for " + std::string(urlPart));
    // Moved out and erased before the callback runs, because the callback may send or abandon
    // requests, which changes the list and would leave the iterator invalid.
    const Pending answered = std::move(*found);
    pending.erase(found);
    answered.done(response);
    return answered.request;
}

std::optional<std::string> MemorySettings::Read(std::string_view key) const {
    const auto value = values.find(std::string(key));
    return value == values.end() ? std::nullopt : std::optional(value->second);
}

void FakeApplication::Post(std::function<void()> task) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(task));
}

void FakeApplication::RunPosted() {
    std::unique_lock lock(mutex);
    // The tasks are taken under the lock but run without it, since a task that posts would
    // otherwise wait for itself. What it posts stays for the next RunPosted.
    const auto tasks = std::exchange(posted, {});
    lock.unlock();
    for (const auto& task : tasks)
        task();
}

GameTime TestMachine::StartTime() {
    return GameTime::Parse("2026-01-05 12:00:00").value();
}

// The folder is declared first among the members, so its path is ready for the machine and it is
// removed last.
TestMachine::TestMachine(std::string deviceID)
    : clock(StartTime().ToUnix(), 1),
      machine({app, clock, http, settings, dataDir.path, std::move(deviceID)}) {
    machine.ads = &ads;
    // Comes before the profile and the prompter are set, as it would clear them.
    Global::Reset();
    Global::UseProfile({});
    Global::prompter = prompts;
    Define::UseServer("http://server.test");
    TimeManager::WebTime = StartTime();
    Util::SetSeed(1);
}

TestMachine::~TestMachine() {
    // Runs before the members are destroyed, so Global lets go of its models while the folder and
    // the fakes still exist.
    Global::Reset();
}

void TestMachine::OpenGameData() {
    // Shared ownership lets TestGame::Relaunch keep the database open across a Reset.
    Global::db = std::make_shared<SqliteService>("data.db");
}
