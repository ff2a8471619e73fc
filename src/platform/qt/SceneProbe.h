#pragma once

#include "platform/qt/HeadlessHost.h"

class QPointF;
class QQuickItem;
class QtDisplay;

/// Looks at a scene as a player would: what is shown, what it says, and what a finger would reach.
namespace SceneProbe {

/// Null when nothing is shown at the path.
QQuickItem* Resolve(const QtDisplay& display, std::string_view path);
HeadlessHost::NodeInfo Describe(const QQuickItem& item, std::string path);
std::vector<HeadlessHost::NodeInfo> Tree(const QtDisplay& display);

void ScrollIntoView(const QQuickItem& item);
/// Why a press at this point of the window would not reach the item; empty when it would.
std::string Obstacle(const QtDisplay& display, const QQuickItem& item, const QPointF& point);

} // namespace SceneProbe
