#pragma once

#include "platform/ui/Toolkit.h"

#include <chrono>
#include <optional>

class Clock;

/// Runs the real scene without a display or a speaker, and works it with real pointer and key events.
///
/// A path starts at "UI/" and goes through shown items only; siblings that share a name are told apart by
/// "#0", "#1" and so on. An operation on an item that is not shown, or is covered, throws std::runtime_error.
class HeadlessHost {
public:
    struct NodeInfo {
        std::string path;
        std::string text;
        bool enabled = true;
        /// "button", "toggle", "dropdown", "slider", "field" or "list"; empty for what takes no input.
        std::string role;
    };

    /// What the game would have played or opened.
    struct Output {
        std::vector<std::string> effects;
        float effectVolume = 0;
        std::string music;
        float musicVolume = 0;
        std::vector<std::string> openedUrls;
    };

    HeadlessHost(Clock& clock, const std::string& dataDir, int width, int height);
    ~HeadlessHost();

    void Frame(double seconds);
    /// Whether a scene is on its way, or a reply to a request sent within `ReplyLimit` that has been heard of
    /// within `ReplyPatience`.
    bool IsBusy() const;
    /// Lets no game time pass, but waits for replies and scenes, and starts and lays out what has appeared.
    /// A server that stays silent for longer than `ReplyPatience`, or is still sending `ReplyLimit` after the
    /// request, is left to answer when it answers, as the game leaves it; so a server that trickles a byte
    /// at a time holds up each request for `ReplyLimit` at most.
    void Settle();

    /// Far longer than a local server ever takes, even under the sanitizers.
    static constexpr std::chrono::seconds ReplyPatience{5};
    static constexpr std::chrono::seconds ReplyLimit{15};
    std::optional<int> ExitStatus() const;
    const Output& Played() const;

    /// Every shown item, in drawing order.
    std::vector<NodeInfo> Tree() const;
    std::optional<NodeInfo> Describe(std::string_view path) const;

    /// At the item's centre, which is scrolled into view first.
    void Press(std::string_view path);
    void Release();
    void Type(std::string_view path, std::string_view text);
    void Slide(std::string_view path, double fraction);

    void Resize(int width, int height);
    /// Draws what has changed since the last call, as a window would.
    void Render();
    void SavePicture(const std::string& file);

private:
    class Implementation;
    std::unique_ptr<Implementation> host;
};
