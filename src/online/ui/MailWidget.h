#pragma once

#include "core/Interval.h"
#include "platform/ui/Component.h"

/// The mail button of the main screen, which counts the mails that wait.
class MailWidget final : public Component {
    void Start() override;
    void FixedUpdate(float deltaTime) override;
    void ShowCount() const;

    Interval checkTime{1};
};
