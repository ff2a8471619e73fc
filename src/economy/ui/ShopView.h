#pragma once

#include "platform/ui/Component.h"

/// The shop page: one row for each good.
class ShopView final : public Component {
private:
    void Start() override;
};
