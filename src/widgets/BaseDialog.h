#pragma once

#include "widgets/DialogView.h"
#include "widgets/View.h"

/// The base of nearly every dialog. It scales "Panel" by the player's setting, and closes on "Mask" and on
/// "Panel/Top/Close". A dialog's own Start calls this one first.
class BaseDialog : public View {
public:
    virtual void Close();

protected:
    void Start() override;

    void CloseOnClick(std::string_view buttonPath);
    /// `action` may be empty. The dialog goes even if it throws, so it can never run twice.
    void CloseAndRun(const std::function<void()>& action);

    /// Read by Start.
    bool isClickMaskClose = true;
};

/// Scales a dialog's panel by the player's setting, once there is a profile.
void ApplyDialogScale(const Node& panel);
