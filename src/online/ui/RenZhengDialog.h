#pragma once

#include "platform/ui/Component.h"

/// The real-name check. It cannot be dismissed: the player passes it or quits.
class RenZhengDialog final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ShiMingDialog";

    void Close() { Root().Destroy(); }

private:
    void Start() override;
};
