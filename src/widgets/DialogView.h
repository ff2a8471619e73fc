#pragma once

#include "core/Prompter.h"
#include "platform/ui/Stage.h"

/// Opens dialogs. They stack under the scene's "UI/Dialog", the newest on top, and each is destroyed when it
/// closes. A feature declares the openers of its own dialogs beside them.
namespace DialogView {

Node dialogContailner();
/// Whether any dialog lies over the page.
bool IsAnyOpen();

/// Opens `Dialog::Template` with a Dialog made from `arguments`. Its Start runs before the next picture.
template <class Dialog, class... Arguments>
Dialog& CreateDialog(Arguments&&... arguments) {
    return Spawn<Dialog>(dialogContailner(), std::forward<Arguments>(arguments)...);
}

/// Makes a button open a dialog that needs no arguments.
template <class Dialog>
void OpenOnClick(const Button& button) {
    button.OnClick([] { CreateDialog<Dialog>(); });
}

void OpenConfirmDialog(Confirmation confirmation);
/// `cb` runs once the player has typed the code that the dialog shows.
void OpenInputConfirmDialog(std::function<void()> cb);
/// `cb` runs on a double press.
void OpenDoubleClickConfirmDialog(std::function<void()> cb, std::string content);

} // namespace DialogView
