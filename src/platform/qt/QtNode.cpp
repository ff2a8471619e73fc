/*
 * Lets scene code find, read, change and listen to Qt Quick items through handles that may outlive
 * them. A handle's pointer turns null once its item is deleted; reads then give an empty result
 * and changes do nothing. Finding children, instantiating and destroying go through the display,
 * which also knows the items that still wait to be deleted. Signals reach C++ handlers through a
 * relay that belongs to the item.
 */
#include "platform/qt/QtNode.h"

#include "platform/Log.h"
#include "platform/Markup.h"
#include "platform/qt/QtDisplay.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTextLayer.h"

#include <QQmlProperty>
#include <fmt/core.h>

namespace {

// The values of Text.textFormat.
constexpr int PlainText = 0;
constexpr int StyledText = 4;

struct ToVariant {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool value) const { return value; }
    QVariant operator()(double value) const { return value; }
    QVariant operator()(const std::string& value) const { return ToQt(value); }
    QVariant operator()(const std::vector<std::string>& values) const {
        QStringList list;
        for (const std::string& value : values)
            list += ToQt(value);
        return list;
    }
};

// Children first, so that a parent that sizes itself by them finds them already polished.
void PolishInsideOut(QQuickItem& item) {
    for (QQuickItem* child : item.childItems())
        PolishInsideOut(*child);
    item.ensurePolished();
}

} // namespace

SceneNode::Pointer QtNode::Of(QtDisplay& display, QQuickItem* item) {
    return item ? std::make_shared<QtNode>(display, *item) : nullptr;
}

// An item that waits to be deleted still has a valid pointer, so the display is asked as well.
bool QtNode::IsAlive() const {
    return item && !display.IsDestroyed(*item);
}

// Qt counts an item within a hidden parent as not visible, so no walk up the parents is needed.
bool QtNode::IsShown() const {
    return item && item->isVisible() && IsAlive();
}

SceneNode::Pointer QtNode::Parent() const {
    QQuickItem* parent = item ? item->parentItem() : nullptr;
    // Unnamed items are passed over, to match NamedChildren: a "button" in an unnamed row in a
    // "panel" has the panel as its parent.
    while (parent && parent->objectName().isEmpty())
        parent = parent->parentItem();
    return Of(display, parent);
}

SceneNode::Pointer QtNode::Child(std::string_view name) const {
    if (!item)
        return nullptr;
    const QString wanted = ToQt(name);
    // Of several children with the same name, the one drawn first is found.
    for (QQuickItem* child : display.NamedChildren(*item)) {
        if (child->objectName() == wanted)
            return Of(display, child);
    }
    return nullptr;
}

std::vector<SceneNode::Pointer> QtNode::Children() const {
    std::vector<Pointer> children;
    if (item) {
        for (QQuickItem* child : display.NamedChildren(*item))
            children.push_back(Of(display, child));
    }
    return children;
}

SceneNode::Pointer QtNode::Instantiate(std::string_view templatePath) {
    return item ? Of(display, display.Instantiate(templatePath, *item)) : nullptr;
}

void QtNode::Destroy() {
    if (item)
        display.Destroy(*item);
}

PropertyValue QtNode::Get(const char* property) const {
    if (!item)
        return {};
    const QVariant value = item->property(property);
    switch (value.typeId()) {
    case QMetaType::UnknownType: LogMissing("property", property); return {};
    case QMetaType::Bool: return value.toBool();
    // A color reads as "#rrggbb", with its alpha in front when it is not opaque.
    case QMetaType::QString:
    case QMetaType::QColor: return value.toString().toStdString();
    // An int of 3 comes back as 3.0, and a type that has no numeric form as 0.
    default: return value.toDouble();
    }
}

void QtNode::Set(const char* property, const PropertyValue& value) {
    // Unlike QObject::setProperty, this also ends a binding of the template that would undo the change.
    if (item && !QQmlProperty::write(item, QLatin1String(property), std::visit(ToVariant(), value)))
        LogMissing("property", property);
}

void QtNode::SetMarkup(std::string_view markup) {
    if (!item)
        return;
    const bool hasColor = markup.find("<color=") != std::string_view::npos;
    // Styled text is only ever our own, with everything but its colours escaped. The format drops to plain
    // before such a text comes in, and rises only after the escaped one is in place.
    if (!hasColor)
        Set("textFormat", static_cast<double>(PlainText));
    Set("text", hasColor ? display.Styled(markup) : Markup::Strip(markup));
    if (hasColor)
        Set("textFormat", static_cast<double>(StyledText));
}

void QtNode::Connect(const char* signal, std::function<void()> handler) {
    if (!item)
        return;
    // The relay bears its signal's name, so a second Connect finds it and replaces the handler
    // instead of adding another.
    auto* relay = item->findChild<SignalRelay*>(signal, Qt::FindDirectChildrenOnly);
    if (!relay) {
        // Only a signal without parameters is found: "clicked" is looked up as "clicked()".
        const int index = item->metaObject()->indexOfSignal(QByteArray(signal) + "()");
        if (index < 0)
            return LogMissing("signal", signal);
        // As a child of the item, the relay is deleted with it, and the connection ends too.
        relay = new SignalRelay(item);
        relay->setObjectName(signal);
        const QMetaObject& relayType = SignalRelay::staticMetaObject;
        QObject::connect(item, item->metaObject()->method(index), relay,
                         relayType.method(relayType.indexOfSlot("Fire()")));
    }
    // The copied node holds the item weakly. Whether it is alive is asked at each firing, because
    // an item that waits to be deleted can still emit; an empty handler silences the signal.
    relay->handler = [self = *this, handler = std::move(handler)] {
        if (handler && self.IsAlive())
            handler();
    };
}

// Null for an item of another type, and for one that is gone.
TextLayer* QtNode::AsTextLayer() const {
    return qobject_cast<QtTextLayer*>(item);
}

// Polishes now what would otherwise wait for the next frame, so that sizes read afterwards are
// current.
void QtNode::UpdateLayout() {
    if (item)
        PolishInsideOut(*item);
}

Rect QtNode::CanvasRect() const {
    if (!item)
        return {};
    // For a rotated item this is the upright rectangle around it.
    const QRectF rect = item->mapRectToItem(&display.Canvas(), {QPointF(), item->size()});
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

Point QtNode::FromCanvas(Point point) const {
    const QPointF local = item ? item->mapFromItem(&display.Canvas(), {point.x, point.y}) : QPointF();
    return {local.x(), local.y()};
}

// Reads the item unchecked, so callers make sure first that it exists.
void QtNode::LogMissing(const char* kind, const char* name) const {
    Log::Error(fmt::format("\"{}\" has no {} \"{}\"", item->objectName().toStdString(), kind, name));
}

void SignalRelay::Fire() {
    // A copy, because a handler may replace itself.
    Log::Catching(std::function(handler));
}
