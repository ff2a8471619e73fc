#pragma once

#include "shell/SettingsForm.h"
#include "widgets/BaseDialog.h"

#include <optional>

/// The settings. Switches and volumes take effect at once; the rest counts only when the bottom button is
/// pressed.
class Setting final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/SettingDialog";

private:
    void Start() override;

    void BindSwitches();
    void BindVolumes();
    void BindForm();
    void Apply();

    Node content;
    std::optional<SettingsForm> form;
};

/// The insets of the main screen and the size of dialogs, previewed while their sliders move.
class ResolutionDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ResolutionDialog";

private:
    void Start() override;

    void PreviewScale(float scale) const;
    void Confirm();

    Slider topSlider;
    Slider bottomSlider;
    Slider scaleSlider;
};
