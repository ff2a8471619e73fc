/*
 * Runs the game on a clock that is moved by hand. Input goes to the host, which then settles,
 * while Wait alone moves the clock, in fixed steps with a frame after each. A prompter installed
 * by the constructor copies the toasts into the driver's list.
 */
#include "playtest/Driver.h"

#include "core/Global.h"
#include "platform/Machine.h"
#include "platform/Markup.h"
#include "platform/ui/Stage.h"
#include "shell/Servers.h"
#include "shell/ui/Launch.h"
#include "widgets/ScreenPrompter.h"

#include <fmt/core.h>

#include <cmath>

namespace {

constexpr int64_t StepMilliseconds = 20;

// Notes each message without its markup, then passes the original on to the base class. It refers
// to the driver's list, which has to outlive it.
class ToastRecorder final : public ScreenPrompter {
public:
    explicit ToastRecorder(std::vector<std::string>& record) : toasts(record) {}

    void ShowFloatMsg(const std::string& content) override {
        toasts.push_back(Markup::Strip(content));
        ScreenPrompter::ShowFloatMsg(content);
    }
    void ShowFloatMsgInQueue(const std::string& content) override {
        toasts.push_back(Markup::Strip(content));
        ScreenPrompter::ShowFloatMsgInQueue(content);
    }

private:
    std::vector<std::string>& toasts;
};

} // namespace

// `clock` is declared before the services and the host, which both use it, so it is built before
// them and destroyed after them.
Driver::Driver(const Options& options)
    : folder(options.dataDir),
      clock(options.startTime.value_or(SystemClock().UnixMilliseconds() / 1000), options.seed),
      services(ConnectServers(options.server,
                              {.dataDir = folder.path, .now = [this] { return clock.UnixMilliseconds(); }})),
      host(std::make_unique<HeadlessHost>(clock, folder.path, options.width, options.height)) {
    Global::Reset();
    Global::prompter = std::make_shared<ToastRecorder>(toasts);
    if (options.start)
        options.start();
    else
        Launch::Open();
    host->Settle();
}

Driver::~Driver() {
    // The host goes while the globals are still in place; the toast list, being a member, outlives
    // both steps.
    host.reset();
    Global::Reset();
}

void Driver::Tap(std::string_view path) {
    Hold(path, 0);
}

void Driver::Hold(std::string_view path, double seconds) {
    host->Press(path);
    // With 0 seconds, as for a tap, no step is taken, but unless the game is paused it still
    // settles between press and release.
    Wait(seconds);
    host->Release();
    host->Settle();
}

void Driver::Type(std::string_view path, std::string_view text) {
    host->Type(path, text);
    host->Settle();
}

void Driver::Choose(std::string_view path, int index) {
    if (Require(path).role != "dropdown")
        throw std::runtime_error(fmt::format("\"{}\" is not a dropdown", path));
    // The first tap opens the list and the second picks from it: index 2 taps Item_2.
    Tap(path);
    Tap(fmt::format("UI/Dropdown List/Viewport/Content/Item_{}", index));
}

void Driver::Slide(std::string_view path, double fraction) {
    host->Slide(path, fraction);
    host->Settle();
}

void Driver::Wait(double seconds) {
    // Rounded to whole steps, halves upwards: 0.25 seconds are 12.5 steps, which become 13, or 260
    // ms.
    const int64_t steps = std::llround(seconds * 1000 / StepMilliseconds);
    if (isPaused)
        return clock.Advance(steps * StepMilliseconds);
    // Quitting ends the wait early, and the clock stays where it was then.
    for (int64_t step = 0; step < steps && !HasQuit(); ++step) {
        clock.Advance(StepMilliseconds);
        host->Frame(FixedDeltaTime);
        if (host->IsBusy())
            host->Settle();
    }
    host->Settle();
}

void Driver::Pause() {
    isPaused = true;
    Stage::Current().SetPaused(true);
    host->Settle();
}

void Driver::Resume() {
    isPaused = false;
    Stage::Current().SetPaused(false);
    host->Settle();
}

void Driver::Quit() {
    Machine::Current().Quit();
    host->Settle();
}

bool Driver::IsEnabled(std::string_view path) const {
    return Require(path).enabled;
}

std::string Driver::Text(std::string_view path) const {
    const HeadlessHost::NodeInfo node = Require(path);
    // A node without text of its own is read through its "Text" child; if there is none, the
    // result is empty.
    const auto label = node.text.empty() ? host->Describe(node.path + "/Text") : std::nullopt;
    return label ? label->text : node.text;
}

HeadlessHost::NodeInfo Driver::Require(std::string_view path) const {
    std::optional<HeadlessHost::NodeInfo> node = host->Describe(path);
    if (!node)
        throw std::runtime_error(fmt::format("\"{}\" is not shown", path));
    return *std::move(node);
}
