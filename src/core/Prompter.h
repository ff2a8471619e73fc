#pragma once

#include "core/Outcome.h"

#include <functional>
#include <string>

/// A question or a notice for the confirm dialog. Its content may hold colour markup.
struct Confirmation {
    std::string title;
    std::string content;
    /// Runs when the player confirms; may be empty.
    std::function<void()> onConfirm;
    /// A notice has no Cancel button.
    bool isNotify = false;
    std::string confirmText = "确定";
};

/// How the rules speak to the player without knowing any screen.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual void ShowFloatMsg(const std::string& content) = 0;
    virtual void ShowFloatMsgInQueue(const std::string& content) = 0;
    virtual void OpenConfirmDialog(Confirmation confirmation) = 0;
};

// Each goes to Global::prompter, and nowhere while there is none.
namespace Util {

/// Shows a toast at once.
void ShowFloatMsg(const std::string& content);
/// Shows a toast after those that are already waiting.
void ShowFloatMsgInQueue(const std::string& content);
void OpenConfirmDialog(Confirmation confirmation);

/// Toasts the outcome's message, if it has one, and tells whether the action went ahead.
bool Report(const Outcome& outcome);

/// Stops the game until its next start, behind a notice.
void StopGame(Confirmation notice);

} // namespace Util
