/*
 * Plays an ad network whose answers a test gives by hand. Loaders and videos append to the
 * requests and showings of the FakeAds they refer to, so it must outlive them. An answer takes the
 * oldest request and runs its listener through Call, and Play reports events to the video shown
 * last.
 */
#include "support/FakeAds.h"

#include "support/TestMachine.h"

#include <stdexcept>
#include <thread>

namespace {

class FakeVideo final : public RewardVideo, public std::enable_shared_from_this<FakeVideo> {
public:
    explicit FakeVideo(FakeAds& network) : ads(network) {}
    void Show(Listeners listeners) override {
        // The pointer is weak, so it expires once the game lets go of the video.
        ads.showings.push_back({std::move(listeners), weak_from_this()});
    }

private:
    FakeAds& ads;
};

class FakeLoader final : public AdLoader {
public:
    explicit FakeLoader(FakeAds& network) : ads(network) {}
    void LoadRewardVideo(const AdSlot& slot, Listener listener) override {
        ads.requests.push_back({slot, std::move(listener)});
    }

private:
    FakeAds& ads;
};

} // namespace

std::unique_ptr<AdLoader> FakeAds::CreateLoader() {
    return std::make_unique<FakeLoader>(*this);
}

std::string FakeAds::Watch() {
    std::string placement = Deliver();
    Play({PlayEvent::Shown, PlayEvent::Completed, PlayEvent::Verified, PlayEvent::Closed});
    return placement;
}

std::string FakeAds::CloseEarly() {
    std::string placement = Deliver();
    Play({PlayEvent::Shown, PlayEvent::Closed});
    return placement;
}

std::string FakeAds::FailToLoad(const std::string& message) {
    const Request request = TakeRequest();
    Call([&] { request.listener.onError(-1, message); });
    return request.slot.codeID;
}

std::string FakeAds::Deliver() {
    const Request request = TakeRequest();
    Call([&] { request.listener.onLoaded(std::make_shared<FakeVideo>(*this)); });
    return request.slot.codeID;
}

void FakeAds::Play(std::initializer_list<PlayEvent> events) {
    // A copy, because an event may lead to another showing, and a growing vector would move the
    // listeners. With nothing shown, size() - 1 wraps round and at() throws.
    const auto play = showings.at(showings.size() - 1).listeners.play;
    for (const PlayEvent event : events)
        Call([&] { play(event); });
}

void FakeAds::Call(const std::function<void()>& call) {
    // Joined first, so that all the call has posted is there for RunPosted.
    std::thread(call).join();
    app.RunPosted();
}

FakeAds::Request FakeAds::TakeRequest() {
    if (requests.empty())
        throw std::runtime_error("no video has been asked for");
    // Taken out before its listener runs, so a request made in reply queues behind those still
    // waiting.
    Request request = std::move(requests.front());
    requests.erase(requests.begin());
    return request;
}
