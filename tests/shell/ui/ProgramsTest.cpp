#include "platform/Files.h"
#include "support/ui/GameScreenTest.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

using testing::HasSubstr;

/// Runs the built programs themselves, on the test's data folder.
class ProgramsTest : public GameScreenTest {
protected:
    pid_t Spawn(const std::string& prefix, const std::string& program) {
        const std::string command = prefix + " " + Machine::AssetPath("../bin/" + program) + " --data-dir " +
                                    dataDir.path + " >" + logs.path + "/out 2>" + logs.path + "/err";
        const pid_t child = fork();
        if (child == 0)
            _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
        return child;
    }

    static int ExitStatusOf(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output(const std::string& stream) const { return Files::Read(logs.path + "/" + stream); }
    std::string Save() const { return Files::Read(dataDir.path + "/game.save"); }

    // The system's sound and input libraries keep memory of their own to the end.
    const std::string offscreen =
        "exec env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ASAN_OPTIONS=detect_leaks=0";
    TempDir logs;
};

TEST_F(ProgramsTest, ASignalQuitsTheGameWithASave) {
    StartFromSave();
    ui.reset();
    for (const int signal : {SIGTERM, SIGINT}) {
        const std::string before = Save();
        const pid_t game = Spawn(offscreen, "emberwatch");
        while (Save() == before) {
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << Output("err");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const std::string atStart = Save();
        kill(game, signal);
        EXPECT_EQ(ExitStatusOf(game), 0) << Output("err");
        EXPECT_NE(Save(), atStart);
    }
}

TEST_F(ProgramsTest, ASecondCopySaysSoAndTouchesNothing) {
    StartFromSave();
    const std::string before = Save();
    EXPECT_EQ(ExitStatusOf(Spawn(offscreen, "emberwatch")), 1);
    EXPECT_THAT(Output("err"), HasSubstr("already running"));
    EXPECT_EQ(Save(), before);
}

TEST_F(ProgramsTest, WithoutADisplayOneLineSaysSo) {
    EXPECT_EQ(ExitStatusOf(Spawn("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb", "emberwatch")), 1);
    EXPECT_EQ(Output("err"), "Emberwatch needs a graphical display, and none could be opened.\n");
}

TEST_F(ProgramsTest, PlaytestAnswersEachLineWithALineOfJson) {
    options.startTime =
        SystemClock().UnixMilliseconds() / 1000 + GameTime::Day; // so that there is no absence
    StartFromSave();
    ui.reset();
    const std::string entry = "tap UI/Layout/TabContent/MenuTab/Panel/MenuList/Viewport/Content/BossTujian\n";
    Files::WriteAtomically(logs.path + "/in", entry + "tap UI/Layout/BottomMenu/ShowMenuTab\n" + entry +
                                                  "wait soon\ntree\nquit\n");
    ASSERT_EQ(ExitStatusOf(Spawn("<" + logs.path + "/in", "playtest")), 0) << Output("err");
    EXPECT_THAT(Output("out"), testing::MatchesRegex(R"(\{"ok":false,"error":".* is not shown"\}
\{"ok":true,"toasts":\[\]\}
\{"ok":true,"toasts":\["对不起，暂未开放"\]\}
\{"ok":false,[^}]*\}
\{"ok":true,"nodes":\[\{"path":"UI","text":"","enabled":true\},.*"text":"1.6.9".*
\{"ok":true,"toasts":\[\],"quit":true\}
)"));
}

TEST_F(ProgramsTest, PlaytestEndsAtQuitThoughItsInputStaysOpen) {
    options.startTime = SystemClock().UnixMilliseconds() / 1000 + GameTime::Day;
    StartFromSave();
    ui.reset();
    int input[2];
    ASSERT_EQ(pipe(input), 0);
    fcntl(input[1], F_SETFD, FD_CLOEXEC);
    const pid_t playtest = Spawn("<&" + std::to_string(input[0]), "playtest");
    close(input[0]);
    const std::string_view quit = "quit\n";
    ASSERT_EQ(write(input[1], quit.data(), quit.size()), static_cast<ssize_t>(quit.size()));

    // Closing the input would end it too, so that is done only once it has had long enough to end by itself.
    constexpr auto Patience = std::chrono::seconds(60);
    constexpr auto Poll = std::chrono::milliseconds(20);
    int status = 0;
    pid_t ended = 0;
    for (auto waited = Poll - Poll; ended == 0 && waited < Patience; waited += Poll) {
        std::this_thread::sleep_for(Poll);
        ended = waitpid(playtest, &status, WNOHANG);
    }
    close(input[1]);
    if (ended == 0)
        waitpid(playtest, &status, 0);
    EXPECT_EQ(ended, playtest) << "it waited for the end of its input";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Output("err");
    EXPECT_THAT(Output("out"), HasSubstr(R"("quit":true)"));
}

} // namespace
