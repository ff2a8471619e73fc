#pragma once

#include "widgets/BaseDialog.h"

/// A dialog whose "Panel/Content" is a few input fields.
class FormDialog : public BaseDialog {
protected:
    std::string Input(std::string_view field) const;
};

/// The way into the cloud save. A device that is logged in already is passed straight on to it.
class LoginDialog final : public FormDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/LoginDialog";

    static void Create() { DialogView::CreateDialog<LoginDialog>(); }

private:
    void Start() override;
    void PassOn();
};

class RegisteDialog final : public FormDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/RegisteDialog";

    static void Create() { DialogView::CreateDialog<RegisteDialog>(); }

private:
    void Start() override;
};

class ChangePasswordDialog final : public FormDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ChangePasswordDialog";

private:
    void Start() override;
};
