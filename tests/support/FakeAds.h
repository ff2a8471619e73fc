#pragma once

#include "platform/AdNetwork.h"

#include <initializer_list>
#include <vector>

class FakeApplication;

/// Holds every request for a video until the test answers it. Each answer comes from another thread, as a
/// real network's does, and has reached the game when the call returns.
class FakeAds final : public AdNetwork {
public:
    using PlayEvent = RewardVideo::PlayEvent;

    struct Request {
        AdSlot slot;
        AdLoader::Listener listener;
    };
    struct Showing {
        RewardVideo::Listeners listeners;
        std::weak_ptr<RewardVideo> video;
    };

    explicit FakeAds(FakeApplication& application) : app(application) {}

    void Start(std::function<void(bool, std::string)> done) override { done(true, "fake"); }
    void RequestPermissions() override {}
    std::unique_ptr<AdLoader> CreateLoader() override;

    // Each of these four answers the oldest request and returns its placement. They throw when there is none.
    std::string Watch();
    std::string CloseEarly();
    std::string FailToLoad(const std::string& message);
    /// Leaves the video on the screen.
    std::string Deliver();

    /// What happens to the video that was shown last.
    void Play(std::initializer_list<PlayEvent> events);
    /// Runs a call of a listener on another thread, then what it has posted to the main thread.
    void Call(const std::function<void()>& call);

    std::vector<Request> requests;
    std::vector<Showing> showings;

private:
    Request TakeRequest();

    FakeApplication& app;
};
