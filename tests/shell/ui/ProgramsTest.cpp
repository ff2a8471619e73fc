#include "platform/Files.h"
#include "platform/qt/OpenGLProbe.h"
#include "platform/qt/RendererChoice.h"
#include "support/ui/GameScreenTest.h"

#include <QSettings>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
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

/// Frame and all, the window fits the screen even at its least size, which is the legible one on a screen
/// that has room for it.
TEST_F(ProgramsTest, TheLeastWindowFitsTheScreenWithItsFrame) {
    struct Screen {
        int width;
        int height;
        std::pair<int, int> least;
    };
    for (const Screen& screen : {Screen{1366, 768, {429, 764}}, Screen{1920, 1080, {450, 801}}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        const std::string config = logs.path + "/screen.json";
        Files::WriteAtomically(config,
                               fmt::format(R"({{"windowFrameMargins": true, "screens": [{{"name": "only",
            "x": 0, "y": 0, "width": {}, "height": {}, "logicalDpi": 96, "logicalBaseDpi": 96}}]}})",
                                           screen.width, screen.height));
        std::filesystem::remove(logs.path + "/err");
        const pid_t game = Spawn("exec env QT_QPA_PLATFORM=offscreen:configfile=" + config +
                                     " QT_QUICK_BACKEND=software ASAN_OPTIONS=detect_leaks=0",
                                 "emberwatch");
        constexpr std::string_view Fitted = "[info] window ";
        const auto hasFitted = [&] {
            return std::filesystem::exists(logs.path + "/err") &&
                   Output("err").find(Fitted) != std::string::npos;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!hasFitted() && waitpid(game, nullptr, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kill(game, SIGTERM);
        ExitStatusOf(game);

        const std::string log = Output("err");
        const size_t at = log.find(Fitted);
        ASSERT_NE(at, std::string::npos) << log;
        int width = 0, height = 0, leastWidth = 0, leastHeight = 0, left = 0, top = 0, right = 0, bottom = 0,
            roomWidth = 0, roomHeight = 0;
        ASSERT_EQ(std::sscanf(log.c_str() + at,
                              "[info] window %dx%d, at least %dx%d, in a frame of %d %d %d %d on %dx%d",
                              &width, &height, &leastWidth, &leastHeight, &left, &top, &right, &bottom,
                              &roomWidth, &roomHeight),
                  10)
            << log;
        EXPECT_EQ(std::pair(roomWidth, roomHeight), std::pair(screen.width, screen.height));
        EXPECT_GT(top, 0);
        EXPECT_EQ(std::pair(leastWidth, leastHeight), screen.least);
        EXPECT_LE(leastWidth + left + right, roomWidth);
        EXPECT_LE(leastHeight + top + bottom, roomHeight);
        EXPECT_GE(width, leastWidth);
        EXPECT_GE(height, leastHeight);
        EXPECT_LE(width + left + right, roomWidth);
        EXPECT_LE(height + top + bottom, roomHeight);
    }
}

TEST_F(ProgramsTest, WithoutADisplayOneLineSaysSo) {
    EXPECT_EQ(ExitStatusOf(Spawn("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb", "emberwatch")), 1);
    EXPECT_EQ(Output("err"), "Emberwatch needs a graphical display, and none could be opened.\n");
}

/// On a virtual X screen with Mesa's OpenGL, as a machine without a GPU has it, the game makes its choice as
/// the probe's answer makes it, and none of the driver's libraries is ever loaded in its process.
TEST_F(ProgramsTest, TheRendererIsProbedInAChildThatLeavesNoDriverInTheGame) {
    if (!std::filesystem::exists("/usr/bin/Xvfb"))
        GTEST_SKIP() << "without Xvfb there is no display to probe";
    // A screen of its own, on the first free display, which it names once it is ready.
    struct Screen {
        Screen() {
            int named[2];
            if (pipe(named) != 0)
                return;
            server = fork();
            if (server == 0) {
                close(named[0]);
                const std::string told = std::to_string(named[1]);
                execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", told.c_str(), "-screen", "0", "1280x1024x24",
                      "-nolisten", "tcp", nullptr);
                _exit(127);
            }
            close(named[1]);
            std::string number;
            for (char digit = 0; read(named[0], &digit, 1) == 1 && digit != '\n';)
                number += digit;
            close(named[0]);
            if (!number.empty())
                display = ":" + number;
        }
        ~Screen() {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        pid_t server = -1;
        std::string display;
    } screen;
    ASSERT_FALSE(screen.display.empty());
    const std::string display = screen.display;

    setenv("DISPLAY", display.c_str(), 1);
    const std::optional<std::string> answer =
        OpenGLProbe(Machine::AssetPath("../bin/emberwatch"), {std::string(OpenGLProbe::Flag)}).Answer();
    unsetenv("DISPLAY");
    const std::string remembered = answer ? "+" + *answer : "-";
    const auto choiceFor = [](const std::optional<std::string>& glRenderer) {
        return RendererChoice::For("", "", [&] { return glRenderer; }).Describe() + "\n";
    };

    // Plays until the window is up and the probe's answer has been remembered, and checks the libraries that
    // the game had loaded by then.
    const QString settings = QString::fromStdString(dataDir.path + "/settings.ini");
    const auto lastProbe = [&] {
        return QSettings(settings, QSettings::IniFormat).value("lastOpenGLProbe").toString().toStdString();
    };
    const auto play = [&](const std::string& rememberedBefore) {
        if (!rememberedBefore.empty())
            QSettings(settings, QSettings::IniFormat)
                .setValue("lastOpenGLProbe", QString::fromStdString(rememberedBefore));
        std::filesystem::remove(logs.path + "/err");
        const pid_t game =
            Spawn("exec env -u QT_QUICK_BACKEND -u QSG_RHI_BACKEND QT_QPA_PLATFORM=xcb DISPLAY=" + display +
                      " ASAN_OPTIONS=detect_leaks=0",
                  "emberwatch");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        const auto isDone = [&] {
            return std::filesystem::exists(logs.path + "/err") &&
                   Output("err").find("[info] window ") != std::string::npos && lastProbe() == remembered;
        };
        while (!isDone() && waitpid(game, nullptr, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string libraries = Files::Read("/proc/" + std::to_string(game) + "/maps");
        kill(game, SIGTERM);
        EXPECT_EQ(ExitStatusOf(game), 0) << Output("err");
        EXPECT_EQ(lastProbe(), remembered);
        for (const char* driver : {"_dri.so", "libLLVM", "libGLX_mesa", "libgallium"})
            EXPECT_THAT(libraries, testing::Not(HasSubstr(driver))) << rememberedBefore;
    };
    StartFromSave();
    ui.reset();

    // The first start waits for the probe, and so does one whose last start found a GPU, which may have gone.
    for (const std::string before : {"", "+NVIDIA GeForce RTX 3060/PCIe/SSE2"}) {
        play(before);
        EXPECT_THAT(Output("err"), HasSubstr(choiceFor(answer))) << before;
    }
    // One whose last start drew in software does so again at once, and the probe answers for the next start.
    play("-");
    EXPECT_THAT(Output("err"), HasSubstr(choiceFor(std::nullopt)));
    // So does one whose last probe took too long, as a driver slow to load may, and it asks again.
    play("?");
    EXPECT_THAT(Output("err"), HasSubstr(choiceFor(std::nullopt)));
    EXPECT_THAT(Output("err"), HasSubstr("probe took too long"));
    if (!answer)
        GTEST_SKIP() << "the virtual screen has no OpenGL, so no driver could have been loaded";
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
