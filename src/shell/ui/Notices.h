#pragma once

#include "widgets/BaseDialog.h"

/// The announcement: the back story and the change log.
class Gonggao final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/GongGaoDialog";

private:
    void Start() override;
};

/// The credits.
class ThanksView final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ThanksDialog";

private:
    void Start() override;
};
