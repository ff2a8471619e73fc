#pragma once

#include "platform/ui/Component.h"

/// The "more" page: the way to everything that has no place of its own on the main screen.
class MenuTab final : public Component {
private:
    void Start() override;
    void OnShown() override;

    Button Entry(std::string_view name) const { return content.Find<Button>(name); }

    Node content;
};
