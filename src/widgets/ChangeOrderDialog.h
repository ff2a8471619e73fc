#pragma once

#include <functional>

class ChangeOrder;

namespace DialogView {

/// Lets the player edit a sort number; `cb` runs after a change. Heroes and items move about, so `target` is
/// asked each time for the one that is meant, and gives null once that has gone.
void OpenChangeOrderDialog(std::function<ChangeOrder*()> target, std::function<void()> cb);

} // namespace DialogView
