#pragma once

#include "widgets/BaseDialog.h"

/// Edits the recruit filters. Each change is stored at once; closing makes the page filter again.
class RecruitFilterDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/RecruitFilterDialog";

    void Close() override;

private:
    void Start() override;

    void AddSkillFilter(Define::SkillID skill, std::string_view name) const;
    void ShuoMingDialogClose() const;

    Node shuoMingDialogGo;
};
