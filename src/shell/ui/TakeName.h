#pragma once

#include "shell/NewGame.h"
#include "widgets/View.h"

/// The making of a character, on a first run. It cannot be dismissed: it ends by loading the main scene.
class TakeName final : public View {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/TakeNameDialog";

private:
    void Awake() override;
    void Start() override;

    void BindSex(std::string_view path, Define::Sex chosen);
    void ShowPage(int32_t newPage);
    void ReloadAvatar();
    /// Numbered from 1 on every page.
    Toggle AvatarToggle(int32_t number) const;
    int32_t AvatarCount() const;
    int32_t ChosenAvatar() const;
    void Confirm();

    Define::Sex sex = Define::Sex::Male;
    int32_t page = 0;
};

/// Asks for consent in front of whichever scene holds it, each time that scene loads. The game's own scenes
/// hold none, because TakeName asks once; it is for a store that wants the question first.
class PrivacyDialog final : public View {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/PrivacyDialog";

private:
    void Start() override;
};
