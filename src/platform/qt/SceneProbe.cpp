/*
 * Turns the live tree of Qt items into paths, texts and answers about where a press would land.
 * ShownChildren makes the names in a path, and both Collect and Resolve go down from the canvas by
 * them, so the two agree while the same items stay shown. No state of the scene is kept between
 * calls. Only ScrollIntoView changes the scene, so a point worked out before it may no longer lie
 * on the item when Obstacle is asked.
 */
#include "platform/qt/SceneProbe.h"

#include "platform/qt/QtDisplay.h"

#include <QRegularExpression>

#include <algorithm>

namespace SceneProbe {
namespace {

/// The shown children, each with the name that it has in a path.
std::vector<std::pair<std::string, QQuickItem*>> ShownChildren(const QtDisplay& display,
                                                               const QQuickItem& item) {
    std::vector<std::pair<std::string, QQuickItem*>> shown;
    // Hidden children are not counted, so a name can change as others appear: a lone "Row" stays
    // "Row", while two shown ones become "Row#0" and "Row#1".
    std::map<std::string, int> counts, numbered;
    for (QQuickItem* child : display.NamedChildren(item)) {
        if (child->isVisible())
            ++counts[shown.emplace_back(child->objectName().toStdString(), child).first];
    }
    // A second pass, since the first of several namesakes can be told from a lone one only when
    // all are counted. Both maps are read by the bare name, before the number is added to it.
    for (auto& [name, child] : shown) {
        if (counts[name] > 1)
            name += "#" + std::to_string(numbered[name]++);
    }
    return shown;
}

QString WithoutStyle(QString text) {
    static const QRegularExpression tag("</?font[^>]*>");
    // Tags go first, while a "<" that belongs to the text is still "&lt;" and cannot be taken for
    // the start of one.
    text.remove(tag).replace("<br>", "\n").replace("&nbsp;", " ").replace("&quot;", "\"");
    // The ampersand comes last: "&amp;lt;" has to end as "&lt;", and decoding it earlier would
    // make it "<".
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}

QString TextOf(const QQuickItem& item) {
    // An item without this property gives an invalid variant, and so an empty text.
    if (!item.inherits("QQuickText"))
        return item.property("displayText").toString();
    const QString text = item.property("text").toString();
    return item.property("textFormat").toInt() == Qt::PlainText ? text : WithoutStyle(text);
}

void Collect(const QtDisplay& display, const QQuickItem& item, const std::string& prefix,
             std::vector<HeadlessHost::NodeInfo>& nodes) {
    for (const auto& [name, child] : ShownChildren(display, item)) {
        nodes.push_back(Describe(*child, prefix + name));
        Collect(display, *child, prefix + name + "/", nodes);
    }
}

/// The topmost item that takes a press at the point.
const QQuickItem* Receiver(const QQuickItem& item, const QPointF& point) {
    const bool isInside = item.contains(item.mapFromScene(point));
    // A child may reach beyond its parent, so a point outside ends the search only where the item
    // clips. A hidden or disabled item drops out with all its children, and the press falls to
    // what lies beneath.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside))
        return nullptr;
    const QList<QQuickItem*> children = QtDisplay::InDrawingOrder(item);
    // Backwards, since what is drawn last lies on top. The item itself comes after its children.
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const QQuickItem* receiver = Receiver(**child, point))
            return receiver;
    }
    // A text accepts presses only for the sake of links, and passes the others on.
    const bool takesPresses = item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText");
    return isInside && takesPresses ? &item : nullptr;
}

void ScrollAlong(QQuickItem& viewport, const char* offset, const char* extent, double size, double from,
                 double to) {
    // An item that does not fit is shown by its middle.
    const double excess = std::max(0.0, to - from - size) / 2;
    // The edges are measured from the viewport's own, so 0 to size is in view. With a size of 100,
    // an item from 80 to 130 shifts by 30; one from 50 to 190 has an excess of 20 and shifts by
    // 70, to lie from -20 to 120.
    const double shift = from + excess < 0 ? from + excess : std::max(0.0, to - excess - size);
    // Content smaller than the viewport gives 0, not a negative range, which std::clamp must not
    // be given as its upper bound.
    const double range = std::max(0.0, viewport.property(extent).toDouble() - size);
    viewport.setProperty(offset, std::clamp(viewport.property(offset).toDouble() + shift, 0.0, range));
}

} // namespace

QQuickItem* Resolve(const QtDisplay& display, std::string_view path) {
    QQuickItem* item = &display.Canvas();
    // Runs at least once, so an empty path is looked up as a name and never stands for the canvas.
    do {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        const auto children = ShownChildren(display, *item);
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](const auto& child) { return child.first == name; });
        item = found == children.end() ? nullptr : found->second;
    } while (item && !path.empty());
    return item;
}

HeadlessHost::NodeInfo Describe(const QQuickItem& item, std::string path) {
    // Most items need not have this property; without it, only Qt's own enabled state counts.
    const QVariant interactable = item.property("interactable");
    return {.path = std::move(path),
            .text = TextOf(item).toStdString(),
            .enabled = item.isEnabled() && (!interactable.isValid() || interactable.toBool()),
            .role = item.property("role").toString().toStdString()};
}

std::vector<HeadlessHost::NodeInfo> Tree(const QtDisplay& display) {
    std::vector<HeadlessHost::NodeInfo> nodes;
    Collect(display, display.Canvas(), "", nodes);
    return nodes;
}

void ScrollIntoView(const QQuickItem& item) {
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (!above->inherits("QQuickFlickable"))
            continue;
        // Mapped anew for each viewport, from the innermost outwards, because scrolling an inner
        // one has moved the item within the outer ones.
        const QRectF rect = item.mapRectToItem(above, {QPointF(), item.size()});
        ScrollAlong(*above, "contentX", "contentWidth", above->width(), rect.left(), rect.right());
        ScrollAlong(*above, "contentY", "contentHeight", above->height(), rect.top(), rect.bottom());
    }
}

std::string Obstacle(const QtDisplay& display, const QQuickItem& item, const QPointF& point) {
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->clip() && !above->contains(above->mapFromScene(point)))
            return "out of view";
    }
    const QQuickItem* owner = Receiver(display.Canvas(), point);
    if (!owner)
        return "";
    // An unnamed part, such as a press area inside a control, counts as its nearest named
    // ancestor.
    while (owner->objectName().isEmpty() && owner->parentItem())
        owner = owner->parentItem();
    // A press taken by a part of the item, or by a control that the item is part of, is not an
    // obstacle: a label inside a button is reached through the button.
    if (owner == &item || owner->isAncestorOf(&item) || item.isAncestorOf(owner))
        return "";
    return "covered by \"" + owner->objectName().toStdString() + "\"";
}

} // namespace SceneProbe
