#include "platform/qt/DesktopHost.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/qt/OpenGLProbe.h"
#include "platform/qt/QtAudio.h"
#include "platform/qt/QtRuntime.h"
#include "platform/qt/QtSettings.h"
#include "platform/qt/QtText.h"
#include "platform/qt/RendererChoice.h"
#include "platform/qt/WindowFit.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int FrameMilliseconds = 16;
/// A gap this long between two frames means that the machine has slept.
constexpr int64_t SleepMilliseconds = 10'000;

volatile std::sig_atomic_t isAskedToQuit = 0;

// Qt's own answer to a missing display is a page of advice about plugins, and an abort.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    std::fputs("Emberwatch needs a graphical display, and none could be opened.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

/// The device setting that keeps the probe's answer of the last start: "+" and the GL_RENDERER, "-" where no
/// context could be made, or "?" where the probe had not answered in time.
constexpr std::string_view LastProbeKey = "lastOpenGLProbe";
constexpr std::string_view TimedOut = "?";
/// How often the game looks for a probe's answer that it did not wait for.
constexpr int ProbeLookMilliseconds = 100;

void Remember(DeviceSettings& device, OpenGLProbe* probe) {
    const std::optional<std::string> answer = probe ? probe->Answer() : std::nullopt;
    device.SetString(LastProbeKey, answer                          ? "+" + *answer
                                   : probe && probe->HasTimedOut() ? std::string(TimedOut)
                                                                   : "-");
}

/// The last start's answer, where it is one that chose the software renderer, which draws on any machine. It
/// stands in for this start's, so that the first frame never waits for a driver to load only to be unloaded;
/// the probe still answers, for the next start. So does a probe that took too long, whose driver may only
/// have been slow to load: this start asks again, with all the time it needs, while the game plays. Any other
/// answer is waited for, so that a GPU that has gone never gets an OpenGL window.
std::optional<std::optional<std::string>> SoftwareAnswerOfLastStart(const DeviceSettings& device) {
    const std::string kept = device.GetString(LastProbeKey);
    if (kept == TimedOut)
        Log::Info(
            "renderer: the last start's OpenGL probe took too long, so this one asks again while it plays");
    if (kept == "-" || kept == TimedOut)
        return std::optional<std::string>();
    if (kept.starts_with('+') && RendererChoice::IsDrawnByProcessor(kept.substr(1)))
        return kept.substr(1);
    return std::nullopt;
}

/// Must come after the application, which opens the display, and before the window. Tells whether the probe's
/// answer is still to be remembered.
bool ChooseRenderer(OpenGLProbe* probe, DeviceSettings& device) {
    bool isAnswerToCome = false;
    const RendererChoice choice =
        RendererChoice::For(qEnvironmentVariable("QT_QUICK_BACKEND").toStdString(),
                            qEnvironmentVariable("QSG_RHI_BACKEND").toStdString(), [&] {
                                if (const auto lastAnswer = SoftwareAnswerOfLastStart(device)) {
                                    isAnswerToCome = probe != nullptr;
                                    if (probe)
                                        probe->WaitLonger(OpenGLProbe::BackgroundPatience);
                                    return *lastAnswer;
                                }
                                Remember(device, probe);
                                return probe ? probe->Answer() : std::nullopt;
                            });
    switch (choice.renderer) {
    case RendererChoice::Renderer::Qt: break;
    case RendererChoice::Renderer::OpenGL: QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL); break;
    case RendererChoice::Renderer::Software:
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        break;
    }
    Log::Info(choice.Describe());
    return isAnswerToCome;
}

std::unique_ptr<QGuiApplication> OpenApplication() {
    static int argc = 1;
    static char name[] = "emberwatch";
    static char* argv[] = {name, nullptr};
    const QtMessageHandler standardHandler = qInstallMessageHandler(ExplainMissingDisplay);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(standardHandler);
    return application;
}

void ShowFittingTheScreen(QQuickWindow& window, WindowFitter& fitter) {
    window.setTitle("余烬守望");
    window.setIcon(QIcon(ToQt(Machine::AssetPath("Texture/Common/AppIcon.png"))));
    fitter.Open();
    window.show();
}

} // namespace

int RunOnDesktop(const std::string& dataDir, const std::function<void()>& start) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { isAskedToQuit = 1; });

    // The probe makes its context in a process of its own, which works while the application starts.
    std::optional<OpenGLProbe> probe;
    if (RendererChoice::IsProbeNeeded(qEnvironmentVariable("QT_QUICK_BACKEND").toStdString(),
                                      qEnvironmentVariable("QSG_RHI_BACKEND").toStdString()))
        probe.emplace("/proc/self/exe", std::vector<std::string>{std::string(OpenGLProbe::Flag)});
    const std::unique_ptr<QGuiApplication> application = OpenApplication();
    QtSettings device(dataDir);
    const bool isProbeAnswerToCome = ChooseRenderer(probe ? &*probe : nullptr, device);
    QQuickWindow window;
    SystemClock clock;
    QtAudio audio;
    QtRuntime runtime(window, clock, audio, dataDir);
    runtime.openUrl = [](std::string_view url) { QDesktopServices::openUrl(QUrl(ToQt(url))); };
    WindowFitter fitter(window, runtime.display.SmallestTextSize());
    ShowFittingTheScreen(window, fitter);
    start();

    QTimer probing;
    if (isProbeAnswerToCome) {
        QObject::connect(&probing, &QTimer::timeout, [&] {
            if (!probe->HasEnded())
                return;
            Remember(device, &*probe);
            probing.stop();
        });
        probing.start(ProbeLookMilliseconds);
    }

    // A timer and not the window's own frames, so that the game plays on while nothing is drawn.
    QTimer frames;
    QElapsedTimer sinceLastFrame;
    int64_t lastFrameTime = clock.UnixMilliseconds();
    QObject::connect(&frames, &QTimer::timeout, [&] {
        // The steady clock stands still while the machine sleeps, so the wall clock has to tell.
        const int64_t now = clock.UnixMilliseconds();
        if (now - std::exchange(lastFrameTime, now) > SleepMilliseconds) {
            runtime.stage.SetPaused(true);
            runtime.stage.SetPaused(false);
        }
        const double seconds = static_cast<double>(sinceLastFrame.nsecsElapsed()) / 1e9;
        sinceLastFrame.restart();
        runtime.Frame(seconds);
        fitter.Follow();
        if (runtime.exitStatus || isAskedToQuit)
            QCoreApplication::exit();
    });
    frames.setTimerType(Qt::PreciseTimer);
    frames.start(FrameMilliseconds);
    sinceLastFrame.start();
    QGuiApplication::exec();

    runtime.stage.Quit();
    return runtime.exitStatus.value_or(EXIT_SUCCESS);
}
