#pragma once

#include "widgets/BaseDialog.h"

/// The daily sign-in: a card for each day of the ladder.
class Qiandao final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/QianDaoDialog";

private:
    void Start() override;
    /// Every frame, because midnight may pass while it is open.
    void Update(float deltaTime) override;

    std::vector<Node> days;
};
