#pragma once

#include "online/ui/CDK.h"

class Mail;

/// The mailbox: a row for each mail, and a field for a code.
class MailListDialog final : public CDK {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/MailListDialog";

private:
    void Start() override;
    void Reflush();
};

namespace DialogView {

/// Shows the heroes of one mail, to be looked at and taken.
void OpenMailContent(const Mail& mail);

} // namespace DialogView
