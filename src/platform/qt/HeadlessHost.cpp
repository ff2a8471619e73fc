/*
 * Hosts the game's runtime on a software-rendered window that exists only in memory, and turns
 * requests such as a press or a typed text into Qt events sent straight to that window. Items are
 * looked up by path at each request, so none is held between calls. Events are delivered at once,
 * but replies, deferred deletions and layouts need Settle, which a caller runs between steps.
 * Sounds and links are recorded instead of played or opened.
 */
#include "platform/qt/HeadlessHost.h"

#include "platform/qt/QtRuntime.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SceneProbe.h"

#include <QGuiApplication>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QThread>
#include <fmt/core.h>

#include <stdexcept>

namespace {

/// Qt allows one application in a process, however many games it runs one after another.
struct OffscreenApplication {
    OffscreenApplication() {
        if (QGuiApplication::instance())
            return;
        // The platform is read as the application is made, and the graphics API must be chosen
        // before the first window, so both come first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // QGuiApplication keeps referring to argc and argv for as long as it lives, hence the
        // statics.
        static int argc = 1;
        static char name[] = "playtest";
        static char* argv[] = {name, nullptr};
        // Never deleted: by the time a static would be, Qt has torn down what the application needs.
        new QGuiApplication(argc, argv);
    }
};

/// A window that is drawn on request and shown nowhere.
class OffscreenWindow {
public:
    // Without a graphics device Qt frees the textures of a scene that has gone only on a further frame.
    ~OffscreenWindow() {
        // A derived class's members are gone by now, so the scene has already been taken down when
        // its textures are freed.
        window.releaseResources();
        control.sync();
    }

    // The order matters: the application must exist before the window, and the picture outlives
    // the window that draws into it.
    OffscreenApplication application;
    QImage picture;
    QQuickRenderControl control;
    QQuickWindow window{&control};
};

class RecordingAudio final : public Audio {
public:
    void PlayEffect(std::string_view path, float volume) override {
        // Effects pile up in the order played, while the volumes and the music keep only their
        // latest value.
        output.effects.emplace_back(path);
        output.effectVolume = volume;
    }
    void PlayMusic(std::string_view path) override { output.music = path; }
    void SetMusicVolume(float volume) override { output.musicVolume = volume; }

    HeadlessHost::Output output;
};

} // namespace

// Read by LeakSanitizer: fontconfig keeps its configuration behind offsets, which look like no pointers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

class HeadlessHost::Implementation : public OffscreenWindow {
public:
    Implementation(Clock& clock, const std::string& dataDir) : runtime(window, clock, audio, dataDir) {
        runtime.openUrl = [this](std::string_view url) { audio.output.openedUrls.emplace_back(url); };
        // The window is never shown, so no window system would tell it that it has the focus.
        Send(QFocusEvent(QEvent::FocusIn));
    }

    QQuickItem& Require(std::string_view path) const {
        QQuickItem* item = SceneProbe::Resolve(runtime.display, path);
        if (!item)
            throw std::runtime_error(fmt::format("\"{}\" is not shown", path));
        return *item;
    }

    QQuickItem& Require(std::string_view path, std::string_view role) const {
        QQuickItem& item = Require(path);
        if (item.property("role").toString() != ToQt(role))
            throw std::runtime_error(fmt::format("\"{}\" is not a {}", path, role));
        return item;
    }

    void Press(std::string_view path, std::optional<double> x = {}) {
        // Scrolling moves items and the layout follows only on polishing, so the path is resolved
        // again before a point is taken from it.
        SceneProbe::ScrollIntoView(Require(path));
        control.polishItems();
        const QQuickItem& item = Require(path);
        QPointF point = item.mapToScene({x.value_or(item.width() / 2), item.height() / 2});
        // The middle of a dialog's mask lies under its panel, so a player taps beside that.
        if (item.objectName() == "Mask" && item.height() == runtime.display.Canvas().height())
            point = item.mapToScene({1, 1});
        // An empty answer means that nothing is in the way. The pointer is moved only after this
        // check, so a refused press leaves it where it was.
        if (const std::string obstacle = SceneProbe::Obstacle(runtime.display, item, point);
            !obstacle.empty())
            throw std::runtime_error(fmt::format("\"{}\" is {}", path, obstacle));
        pointer = point;
        SendMouse(QEvent::MouseButtonPress, Qt::LeftButton);
    }

    // `held` is the state after the event: the left button for a press, none for a release. The
    // position is that of the last press, so a release lands on the same spot.
    void SendMouse(QEvent::Type type, Qt::MouseButtons held) {
        Send(QMouseEvent(type, pointer, pointer, pointer, Qt::LeftButton, held, Qt::NoModifier));
    }

    void SendKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Send(QKeyEvent(QEvent::KeyPress, key, modifiers));
        Send(QKeyEvent(QEvent::KeyRelease, key, modifiers));
    }

    void Send(QEvent&& event) { QCoreApplication::sendEvent(&window, &event); }

    // Declared before the runtime, which is given a reference to it and is destroyed first.
    RecordingAudio audio;
    QtRuntime runtime;
    QPointF pointer;
};

HeadlessHost::HeadlessHost(Clock& clock, const std::string& dataDir, int width, int height)
    : host(std::make_unique<Implementation>(clock, dataDir)) {
    Resize(width, height);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Frame(double seconds) {
    host->runtime.Frame(seconds);
}

bool HeadlessHost::IsBusy() const {
    const auto now = std::chrono::steady_clock::now();
    const auto latestActivity = host->runtime.http.LatestActivity(now - ReplyLimit);
    // With a patience of 5 seconds and a limit of 15, a request sent 10 seconds ago and last heard
    // of 6 seconds ago no longer counts, nor does one sent 16 seconds ago, however recently it was
    // heard of.
    const bool isAwaitingReply = latestActivity && now - *latestActivity < ReplyPatience;
    return !ExitStatus() && (isAwaitingReply || host->runtime.stage.IsLoading());
}

void HeadlessHost::Settle() {
    // A reply can open a dialog whose start asks again or posts a task, so it takes a few quiet rounds.
    constexpr int QuietRounds = 2;
    constexpr unsigned long NapMicroseconds = 200;
    for (int quiet = 0; quiet < QuietRounds;) {
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions alone when no event loop is running, so they are
        // asked for by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Frame(0);
        host->control.polishItems();
        // One busy round starts the count again; an idle game leaves after two rounds without a
        // nap.
        quiet = IsBusy() ? 0 : quiet + 1;
        if (quiet == 0)
            QThread::usleep(NapMicroseconds);
    }
}

std::optional<int> HeadlessHost::ExitStatus() const {
    return host->runtime.exitStatus;
}

const HeadlessHost::Output& HeadlessHost::Played() const {
    return host->audio.output;
}

std::vector<HeadlessHost::NodeInfo> HeadlessHost::Tree() const {
    return SceneProbe::Tree(host->runtime.display);
}

std::optional<HeadlessHost::NodeInfo> HeadlessHost::Describe(std::string_view path) const {
    // Unlike the operations, this answers with nothing for an item that is not shown.
    const QQuickItem* item = SceneProbe::Resolve(host->runtime.display, path);
    return item ? std::optional(SceneProbe::Describe(*item, std::string(path))) : std::nullopt;
}

void HeadlessHost::Press(std::string_view path) {
    host->Press(path);
}

void HeadlessHost::Release() {
    host->SendMouse(QEvent::MouseButtonRelease, Qt::NoButton);
}

void HeadlessHost::Type(std::string_view path, std::string_view text) {
    host->Require(path, "field");
    Press(path);
    Release();
    // Selects and deletes what the field holds, so the text replaces it instead of being added.
    host->SendKey(Qt::Key_A, Qt::ControlModifier);
    host->SendKey(Qt::Key_Delete);
    // Character by character, as an input method commits them.
    for (const char32_t character : ToQt(text).toStdU32String()) {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUcs4(&character, 1));
        // The press above is what gives the field the focus. The focus object is asked for anew
        // for each character, in case handling one moves it.
        QCoreApplication::sendEvent(host->window.focusObject(), &commit);
    }
    host->SendKey(Qt::Key_Return);
}

void HeadlessHost::Slide(std::string_view path, double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    QQuickItem& item = host->Require(path);
    // A list is moved by its property, without pointer events, so it may be covered by something
    // else.
    if (item.property("role") == "list") {
        item.setProperty("offset", fraction * item.property("range").toDouble());
        return;
    }
    const double inset = host->Require(path, "slider").property("inset").toDouble();
    // The knob's travel leaves out an inset at both ends: a width of 200, an inset of 10 and a
    // fraction of 0.25 give 10 + 0.25 * 180 = 55.
    host->Press(path, inset + fraction * (item.width() - 2 * inset));
    Release();
}

void HeadlessHost::Resize(int width, int height) {
    host->window.resize(width, height);
    // No window system does this for a window under render control. FitCanvas reads the window's
    // size, so it comes after the resize.
    host->window.contentItem()->setSize(QSizeF(width, height));
    host->runtime.display.FitCanvas();
    host->picture = QImage(width, height, QImage::Format_RGB32);
    host->window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&host->picture));
}

void HeadlessHost::Render() {
    // Layouts are settled first, then the items' state is handed to the scene graph, and only then
    // is it drawn into the picture.
    host->control.polishItems();
    host->control.sync();
    host->control.render();
}

void HeadlessHost::SavePicture(const std::string& file) {
    Render();
    if (!host->picture.save(ToQt(file), "PNG"))
        throw std::runtime_error(fmt::format("cannot write \"{}\"", file));
}
