#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Asks a short-lived child process for the GL_RENDERER of an OpenGL context on this display. A process that
/// has made a context keeps the driver's libraries loaded to its end: for a rasterizer that runs on the
/// processor, a compiler and all, tens of megabytes and a slower start, in a game that then draws without
/// them. The child works while the game starts, and is given up on if it takes too long.
class OpenGLProbe {
public:
    /// What the game's own program is told to be the child.
    static constexpr std::string_view Flag = "--probe-opengl";
    /// A context takes a tenth of a second or so to make; a driver that hangs must not hold the game up.
    static constexpr std::chrono::milliseconds Patience{5'000};
    /// For a child that the game does not wait for: a driver that is slow to load the first time still
    /// answers, once, and the start after it can use what it found.
    static constexpr std::chrono::milliseconds BackgroundPatience{60'000};

    /// Starts `program` with `arguments`; what it prints up to a line break is the answer, if it then exits
    /// with 0.
    OpenGLProbe(const std::string& program, const std::vector<std::string>& arguments,
                std::chrono::milliseconds patience = Patience);
    /// Ends a child that is still running.
    ~OpenGLProbe();
    OpenGLProbe(const OpenGLProbe&) = delete;
    OpenGLProbe& operator=(const OpenGLProbe&) = delete;

    /// Waits for the child, within the patience from its start. Nothing where it could make no context,
    /// failed, could not be started, or took too long.
    std::optional<std::string> Answer();
    /// Whether Answer would return at once: the child has ended, or the patience has.
    bool HasEnded() const;
    /// Whether the answer is nothing because the child was still at work when the patience ran out, rather
    /// than because it could make no context.
    bool HasTimedOut() const { return isTimedOut; }
    /// Counts the patience from the child's start anew, for an answer that nothing waits for yet.
    void WaitLonger(std::chrono::milliseconds patience) { deadline = started + patience; }

    /// The child's side: prints the GL_RENDERER and exits with 0, or exits with 1 where no context can be
    /// made current. Leaves at once, without tearing the driver down.
    [[noreturn]] static void Run();

private:
    void End();

    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point deadline;
    pid_t child = -1;
    int output = -1;
    std::optional<std::optional<std::string>> answer;
    bool isTimedOut = false;
};
