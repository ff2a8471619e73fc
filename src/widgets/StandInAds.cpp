/*
 * Plays the part of an ad network inside the game's own interface. A loader hands out a video at
 * once, the video opens a panel, and the panel reports its progress to the listeners as it counts
 * up in FixedUpdate. Every report runs on a thread of its own while the caller waits for it.
 */
#include "widgets/StandInAds.h"

#include "platform/Machine.h"
#include "widgets/DialogView.h"

#include <fmt/core.h>

#include <cmath>
#include <thread>

namespace {

using PlayEvent = RewardVideo::PlayEvent;

constexpr float VideoSeconds = 5;

/// As a real network would. Waiting for the thread keeps the calls in order, and leaves none behind at exit.
void CallFromAnotherThread(const std::function<void()>& call) {
    // The wait is also what lets callers capture their locals by reference. A listener must not
    // wait for the calling thread, which is blocked until it returns.
    std::thread(call).join();
}

class VideoPanel final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/VideoPanel";

    explicit VideoPanel(RewardVideo::Listeners told) : listeners(std::move(told)) {}

private:
    void Start() override {
        Find<Button>("Close").OnClick([this] { Close(); });
        Find<Button>("Finish").OnClick([this] { Close(); });
        Find<Button>("Skip").OnClick([this] {
            Tell(PlayEvent::Skipped);
            Close();
        });
        Tell(PlayEvent::Shown);
        ShowProgress();
    }

    void FixedUpdate(float deltaTime) override {
        // Once the end is passed nothing more is counted, so Completed and Verified are told once,
        // on the step that crosses it.
        if (IsOver())
            return;
        played += deltaTime;
        ShowProgress();
        if (IsOver()) {
            Tell(PlayEvent::Completed);
            Tell(PlayEvent::Verified);
        }
    }

    bool IsOver() const { return played >= VideoSeconds; }

    // After 1.2 seconds the bar stands at 0.24, and 3.8 seconds left are rounded up to 4, so the
    // countdown does not read 0 before the end.
    void ShowProgress() const {
        Find<Bar>("Progress").SetFill(played / VideoSeconds);
        Find<Label>("Countdown")
            .SetText(IsOver() ? "播放完毕"
                              : fmt::format("{}秒后可领取奖励", std::ceil(VideoSeconds - played)));
        Find<Button>("Finish").SetInteractable(IsOver());
        Find("Skip").SetVisible(!IsOver());
    }

    // Every button ends here, so Closed comes last, after Skipped or after Completed and Verified.
    // Closing early tells Closed alone.
    void Close() const {
        Root().Destroy();
        Tell(PlayEvent::Closed);
    }

    void Tell(PlayEvent event) const {
        CallFromAnotherThread([&] { listeners.play(event); });
    }

    const RewardVideo::Listeners listeners;
    float played = 0;
};

class StandInVideo final : public RewardVideo {
public:
    // This takes the panel away without telling Closed, as it does not pass through the panel's
    // own Close.
    ~StandInVideo() override { panel.Destroy(); }

    void Show(Listeners listeners) override {
        panel = DialogView::CreateDialog<VideoPanel>(std::move(listeners)).Root();
    }

private:
    Node panel;
};

class StandInLoader final : public AdLoader {
public:
    void LoadRewardVideo(const AdSlot&, Listener listener) override {
        CallFromAnotherThread([&] { listener.onLoaded(std::make_shared<StandInVideo>()); });
    }
};

} // namespace

StandInAds::~StandInAds() {
    Machine::Current().ads = nullptr;
}

void StandInAds::Awake() {
    // The base is private, so the conversion to an AdNetwork pointer works only inside this class.
    // The destructor clears the pointer again, or it would dangle.
    Machine::Current().ads = this;
}

void StandInAds::Start(std::function<void(bool, std::string)> done) {
    CallFromAnotherThread([&] { done(true, "stand-in"); });
}

std::unique_ptr<AdLoader> StandInAds::CreateLoader() {
    return std::make_unique<StandInLoader>();
}
