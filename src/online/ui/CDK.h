#pragma once

#include "widgets/BaseDialog.h"

/// The base of the two dialogs in which a redemption code can be typed.
class CDK : public BaseDialog {
protected:
    /// With `autoClose` the dialog closes once a reward has been granted.
    void RedeemOnClick(std::string_view buttonPath, std::string_view inputPath, bool autoClose);
};

/// The gift-code dialog of the "more" page.
class Fuli final : public CDK {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/FuliDialog";

private:
    void Start() override;
};
