#pragma once

#include <functional>
#include <string>
#include <string_view>

class AdNetwork;
class Clock;
class DeviceSettings;
class HttpClient;

/// The running program, as the system sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Ends the game after the current frame.
    virtual void Quit(int exitStatus) = 0;
    /// Opens a page in the browser.
    virtual void OpenUrl(std::string_view url) = 0;
    /// Runs `task` on the main thread soon. Any thread may call this.
    virtual void Post(std::function<void()> task) = 0;
};

/// Everything that the rules ask of the machine they run on. The program, playtest and the tests each put
/// one together from their own parts; it is the current one for as long as it lives.
class Machine {
public:
    struct Parts {
        Application& app;
        Clock& clock;
        HttpClient& http;
        DeviceSettings& settings;
        std::string dataDir;
        std::string deviceID;
    };

    explicit Machine(Parts parts);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    static Machine& Current();

    /// A file in the folder that holds the saves.
    std::string DataPath(std::string_view name) const;
    /// A file that is packaged with the game.
    static std::string AssetPath(std::string_view name);

    void Quit(int exitStatus = 0) { app.Quit(exitStatus); }
    /// Opens nothing when the link is empty, as it is in a build that has no such page.
    void OpenUrl(std::string_view url);

    Application& app;
    Clock& clock;
    HttpClient& http;
    DeviceSettings& settings;
    const std::string dataDir;
    const std::string deviceID;

    /// Null on a machine that shows no videos.
    AdNetwork* ads = nullptr;
    /// Game seconds per real second. At 0 no step runs, but dialogs still answer.
    float timeScale = 1;
};

/// The length of one step of the game, in seconds.
inline constexpr float FixedDeltaTime = 0.02f;
