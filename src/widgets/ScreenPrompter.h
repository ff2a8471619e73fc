#pragma once

#include "core/Prompter.h"

/// Shows the rules' toasts and confirmations in the present scene. A toast with no scene to show it is
/// dropped.
class ScreenPrompter : public Prompter {
public:
    void ShowFloatMsg(const std::string& content) override;
    void ShowFloatMsgInQueue(const std::string& content) override;
    void OpenConfirmDialog(Confirmation confirmation) override;
};
