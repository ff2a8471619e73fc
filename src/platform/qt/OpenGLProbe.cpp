/*
 * Learns the name of the OpenGL renderer from a child process, so that the driver is loaded there
 * and not in the game. The constructor starts the child with its standard output on a pipe, Answer
 * reads that to its end and collects the exit status, and Run is what the child executes. The
 * deadline bounds both the reading and the waiting. Whatever goes wrong on the way ends up as an
 * empty answer.
 */
#include "platform/qt/OpenGLProbe.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

extern char** environ;

namespace {

/// Far more than any GL_RENDERER; the rest of a longer answer is not read.
constexpr size_t MostAnswerBytes = 4096;

/// The GL_RENDERER of an OpenGL context on this display, or nothing where none can be made current.
std::optional<std::string> ProbeOpenGL() {
    QOpenGLContext context;
    if (!context.create())
        return std::nullopt;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return std::nullopt;
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    // A context without a name still counts as an answer, so it gives an empty string and not
    // nothing.
    return name ? name : "";
}

// Without a display Qt aborts, which is an answer as good as any: none can be made.
void LeaveOnFatal(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg)
        std::_Exit(EXIT_FAILURE);
}

} // namespace

OpenGLProbe::OpenGLProbe(const std::string& program, const std::vector<std::string>& arguments,
                         std::chrono::milliseconds patience)
    : deadline(started + patience) {
    int pipeEnds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made on its
    // standard output stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers are taken once `words` is complete, as growing it would move the strings.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // What a driver has to say about itself is of no use to the player.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child must hold the only writing end, or the reading end would never report the end of
    // output.
    close(pipeEnds[1]);
    if (failure != 0) {
        // After a failed start the value is unspecified, and End would send a signal to any
        // positive one.
        child = -1;
        close(pipeEnds[0]);
        return;
    }
    output = pipeEnds[0];
}

OpenGLProbe::~OpenGLProbe() {
    End();
}

std::optional<std::string> OpenGLProbe::Answer() {
    // The outer optional says whether the question is settled, the inner one whether there is a
    // name.
    if (answer)
        return *answer;
    const auto timeLeft = [&] {
        // Rounded up, so that 0.4 ms left still waits 1 ms, and kept from going negative, which
        // poll would take as no limit.
        return std::max<int64_t>(
            0, std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                   .count());
    };
    // To the end of its output, which comes as it exits.
    std::string text;
    while (output >= 0 && text.size() < MostAnswerBytes) {
        pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
        const int ready = poll(&waiting, 1, static_cast<int>(timeLeft()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char piece[MostAnswerBytes];
        const ssize_t got = read(output, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text.append(piece, static_cast<size_t>(got));
    }

    constexpr auto Nap = std::chrono::milliseconds(1);
    int status = 0;
    bool hasExited = false;
    // The output can end a moment before the child does. waitpid has no time limit of its own, so
    // it is asked without blocking, with naps between.
    while (child > 0 && !hasExited) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        hasExited = ended == child;
        if (ended < 0 || (!hasExited && timeLeft() == 0))
            break;
        if (!hasExited)
            std::this_thread::sleep_for(Nap);
    }
    // Once collected, the process number may be given to another process, so End must not signal
    // it.
    if (hasExited)
        child = -1;
    // Worked out before End, which resets `child`.
    isTimedOut = child > 0 && timeLeft() == 0;
    End();
    const size_t lineEnd = text.find('\n');
    // A line without its break may be cut short and is not taken, even from a child that exits
    // with 0.
    if (hasExited && WIFEXITED(status) && WEXITSTATUS(status) == 0 && lineEnd != std::string::npos)
        answer = text.substr(0, lineEnd);
    else
        answer = std::optional<std::string>();
    return *answer;
}

bool OpenGLProbe::HasEnded() const {
    if (answer || output < 0 || std::chrono::steady_clock::now() >= deadline)
        return true;
    // The end of its output, as the child exits.
    pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
    // Output alone is not enough, as the child may still be at work; a hang-up means that its end
    // of the pipe is closed.
    return poll(&waiting, 1, 0) > 0 && (waiting.revents & (POLLHUP | POLLERR)) != 0;
}

void OpenGLProbe::End() {
    if (output >= 0)
        close(std::exchange(output, -1));
    if (child > 0) {
        kill(child, SIGKILL);
        // Collects the killed child, which would otherwise remain as a zombie.
        waitpid(std::exchange(child, -1), nullptr, 0);
    }
}

void OpenGLProbe::Run() {
    // Installed first, because making the application is what fails without a display.
    qInstallMessageHandler(LeaveOnFatal);
    static int argc = 1;
    static char name[] = "emberwatch";
    static char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    const std::optional<std::string> renderer = ProbeOpenGL();
    if (!renderer)
        std::_Exit(EXIT_FAILURE);
    std::string line = *renderer;
    // Only the first line is read on the other side, so a break within the name must not cut it.
    std::replace(line.begin(), line.end(), '\n', ' ');
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    // _Exit does not flush stdio, so without this the answer would be lost.
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
