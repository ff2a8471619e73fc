/*
 * Shows QML templates as items on a canvas that is scaled to fit the window. A path leads to a
 * component that is compiled once and kept, and each instance made from it is placed under a
 * parent item. Destruction has two steps: Destroy hides an item and notes it, and DeleteDestroyed
 * later frees all that were noted. In between, a noted item still exists but is left out of
 * NamedChildren.
 */
#include "platform/qt/QtDisplay.h"

#include "platform/Log.h"
#include "platform/Machine.h"
#include "platform/Markup.h"
#include "platform/qt/QtNode.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTextLayer.h"

#include <QFile>
#include <QPointerEvent>
#include <QQmlContext>

#include <algorithm>

namespace {

QUrl AssetUrl(const std::string& name) {
    return QUrl::fromLocalFile(ToQt(Machine::AssetPath(name)));
}

} // namespace

QtDisplay::QtDisplay(QQuickWindow& shownIn) : window(shownIn), canvas(std::make_unique<QQuickItem>()) {
    // Registration holds for the whole process, so the static keeps a second display from
    // repeating it.
    [[maybe_unused]] static const int textLayer =
        qmlRegisterType<QtTextLayer>("Emberwatch", 1, 0, "TextLayer");
    // Comes before ReadTheme, which imports a module from here.
    engine.addImportPath(ToQt(Machine::AssetPath("")));
    engine.setOutputWarningsToStandardError(false);
    connect(&engine, &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            Log::Error(warning.toString().toStdString());
    });

    ReadTheme();

    canvas->setParentItem(window.contentItem());
    // FitCanvas works out the position for a scale about this corner; the default, the centre,
    // would shift the canvas.
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setClip(true);
    window.installEventFilter(this);
    FitCanvas();
}

QtDisplay::~QtDisplay() = default;

void QtDisplay::ReadTheme() {
    // Only QML can reach a singleton of its own.
    QQmlComponent reader(&engine);
    reader.setData("import QtQml; import Controls; QtObject { property QtObject theme: Theme }",
                   AssetUrl("Reader.qml"));
    const std::unique_ptr<QObject> holder(reader.create());
    // The holder is null when the text fails to compile or an import is not found, which then
    // counts as no theme.
    const QObject* theme = holder ? holder->property("theme").value<QObject*>() : nullptr;
    if (!theme)
        throw std::runtime_error("cannot load the theme: " + reader.errorString().toStdString());
    markupColors = theme->property("markupColors").toMap();
    smallestTextSize = theme->property("tinySize").toInt();
    window.setColor(theme->property("backdrop").value<QColor>());
}

void QtDisplay::FitCanvas() {
    const double width = std::max(1, window.width());
    const double height = std::max(1, window.height());
    // The smaller ratio wins. A window of CanvasWidth / 2 by MinCanvasHeight gives a scale of 0.5
    // and a canvas twice the minimum height. One twice as wide as the canvas and MinCanvasHeight
    // high gives a scale of 1, with half a canvas width left free on either side. The lower bound
    // of 1 on the window's size keeps the scale above zero for the division below.
    const double scale = std::min(width / CanvasWidth, height / MinCanvasHeight);
    canvas->setScale(scale);
    canvas->setX((width - CanvasWidth * scale) / 2);
    canvas->setSize({CanvasWidth, height / scale});
}

bool QtDisplay::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize)
        FitCanvas();
    else if (event->isPointerEvent() && static_cast<QPointerEvent*>(event)->pointCount() > 0)
        pointer = static_cast<QPointerEvent*>(event)->point(0).position();
    // The window still has to handle the event; this only looks on.
    return false;
}

Point QtDisplay::PointerPosition() const {
    // Stored in window coordinates and converted when asked, so the answer fits the canvas even
    // after a resize.
    const QPointF onCanvas = canvas->mapFromScene(pointer);
    return {onCanvas.x(), onCanvas.y()};
}

QQmlComponent& QtDisplay::Template(std::string_view path, QQmlComponent::CompilationMode mode) {
    // The mode matters only for the request that makes the component. One that failed is kept too,
    // along with its errors.
    std::unique_ptr<QQmlComponent>& component = templates[std::string(path)];
    if (!component)
        component = std::make_unique<QQmlComponent>(&engine, AssetUrl(std::string(path) + ".qml"), mode);
    return *component;
}

float QtDisplay::Preload(std::string_view templatePath) {
    constexpr float AlmostDone = 0.99f;
    const QQmlComponent& component = Template(templatePath, QQmlComponent::Asynchronous);
    // Stays below 1 until loading is over, even if all the bytes are in. A failure also gives 1,
    // so a caller that waits for 1 does not wait forever; LoadTemplate then reports the error.
    return component.isLoading() ? std::min(AlmostDone, static_cast<float>(component.progress())) : 1;
}

bool QtDisplay::LoadTemplate(std::string_view templatePath) {
    const QQmlComponent& component = Template(templatePath, QQmlComponent::PreferSynchronous);
    // Still loading is no error: the answer is false without a log entry, and can be asked for
    // again.
    if (!component.isReady() && !component.isLoading())
        Log::Error("cannot load \"" + std::string(templatePath) +
                   "\": " + component.errorString().toStdString());
    return component.isReady();
}

SceneNode::Pointer QtDisplay::CreateScene(std::string_view templatePath) {
    return QtNode::Of(*this, Instantiate(templatePath, *canvas));
}

QQuickItem* QtDisplay::Instantiate(std::string_view templatePath, QQuickItem& parent) {
    QQmlComponent& component = Template(templatePath, QQmlComponent::PreferSynchronous);
    auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext()))
                                     : nullptr;
    if (!item) {
        Log::Error("cannot make \"" + std::string(templatePath) +
                   "\": " + component.errorString().toStdString());
        return nullptr;
    }
    // Before its bindings first run, so that they can rely on `parent`.
    item->setParent(&parent);
    // The object parent owns the item, while the parent item decides where it is shown; setting
    // one does not set the other.
    item->setParentItem(&parent);
    component.completeCreate();
    // "Dialogs/Shop" becomes "Shop". Without a slash, rfind gives npos, which wraps to 0 when 1 is
    // added, so the whole path is the name.
    if (item->objectName().isEmpty())
        item->setObjectName(ToQt(templatePath.substr(templatePath.rfind('/') + 1)));
    instances.insert(item);
    return item;
}

void QtDisplay::Destroy(QQuickItem& item) {
    // An item within a destroyed one goes when that one is deleted, so it is not noted a second
    // time.
    if (IsDestroyed(item))
        return;
    destroyed.append(&item);
    // Only hidden for now, so code of the item that is still running keeps a valid object.
    item.setVisible(false);
}

bool QtDisplay::IsDestroyed(const QQuickItem& item) const {
    for (const QQuickItem* each = &item; each && !destroyed.isEmpty(); each = each->parentItem()) {
        if (destroyed.contains(each))
            return true;
    }
    return false;
}

// To be called when no code of a destroyed item is running, since the items are freed here at
// once.
void QtDisplay::DeleteDestroyed() {
    // By index: deleting one item may delete a later one, whose pointer then reads null.
    for (qsizetype index = 0; index < destroyed.size(); ++index) {
        if (QQuickItem* item = destroyed[index])
            Delete(item);
    }
    destroyed.clear();
}

// Templates within the item go first, or their bindings would run once more with no parent.
void QtDisplay::Delete(QQuickItem* item) {
    const auto deleteInstancesWithin = [this](const auto& self, QQuickItem* holder) -> void {
        // childItems returns a list of its own, so deleting a child does not upset the loop. An
        // instance takes care of those within it through Delete; other items are only searched.
        for (QQuickItem* child : holder->childItems()) {
            if (instances.contains(child))
                Delete(child);
            else
                self(self, child);
        }
    };
    deleteInstancesWithin(deleteInstancesWithin, item);
    // Removed before the deletion, as a later item could be given the same address.
    instances.remove(item);
    delete item;
}

QList<QQuickItem*> QtDisplay::InDrawingOrder(const QQuickItem& item) {
    const auto isBelow = [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); };
    QList<QQuickItem*> children = item.childItems();
    if (!std::is_sorted(children.cbegin(), children.cend(), isBelow))
        std::stable_sort(children.begin(), children.end(), isBelow);
    return children;
}

QList<QQuickItem*> QtDisplay::NamedChildren(const QQuickItem& item) const {
    QList<QQuickItem*> named;
    const QList<QQuickItem*> children = InDrawingOrder(item);
    for (QQuickItem* child : children) {
        if (destroyed.contains(child))
            continue;
        // An unnamed item is replaced by its named descendants: A, an unnamed item holding B and
        // C, then D give A, B, C, D.
        if (child->objectName().isEmpty())
            named += NamedChildren(*child);
        else
            named += child;
    }
    return named;
}

std::string QtDisplay::Styled(std::string_view markup) const {
    QString styled;
    for (const Markup::Span& span : Markup::Parse(markup)) {
        // Escaping comes first, or it would undo the tags added here: "a <b" becomes
        // "a&nbsp;&lt;b". Spaces are replaced before the font tag is put around the text, as that
        // tag contains one itself.
        QString text =
            ToQt(span.text).toHtmlEscaped().remove('\r').replace('\n', "<br>").replace(' ', "&nbsp;");
        if (!span.color.empty()) {
            const QString color = ToQt(span.color).toLower();
            // A color that the theme does not name is passed on as written, in lower case.
            text = "<font color=\"" + markupColors.value(color, color).toString() + "\">" + text + "</font>";
        }
        styled += text;
    }
    return styled.toStdString();
}

bool QtDisplay::HasSprite(std::string_view path) {
    auto known = knownSprites.find(path);
    if (known == knownSprites.end()) {
        // A name in a save could be anything, but only packaged pictures may be shown.
        const bool isPackaged = path.find("..") == std::string_view::npos && !path.starts_with('/');
        const std::string name(path);
        // Misses are remembered as well, so the disk is looked at no more than once for each path,
        // and a picture added later is not noticed.
        known =
            knownSprites.emplace(name, isPackaged && QFile::exists(ToQt(Machine::AssetPath(name + ".png"))))
                .first;
    }
    return known->second;
}
