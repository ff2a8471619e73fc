/*
 * Runs the form in which a new player picks a sex, an avatar and a name and ticks consent. The
 * members sex and page decide which pictures the toggles show, while the picked avatar is kept
 * nowhere but in the toggles themselves. Confirm gathers the form into one choice and loads the
 * game once that is accepted. A second view stays up until the player agrees or quits.
 */
#include "shell/ui/TakeName.h"

#include "BuildSettings.h"
#include "core/Sprites.h"
#include "online/RealName.h"
#include "online/ui/AccountDialogs.h"
#include "online/ui/RenZhengDialog.h"
#include "platform/Machine.h"
#include "shell/ui/Launch.h"
#include "widgets/DialogView.h"

namespace {

constexpr int32_t AvatarsPerPage = 15;

constexpr std::string_view PrePagePath = "Panel/Content/DirecButton/PrePage";
constexpr std::string_view NextPagePath = "Panel/Content/DirecButton/NextPage";
constexpr std::string_view ConsentPath = "Panel/Content/Privacy/Read/Toggle";

} // namespace

// Not in Start, which would put it over the offer of a backup.
void TakeName::Awake() {
    if (!RealName::IsVerified())
        DialogView::CreateDialog<RenZhengDialog>();
}

void TakeName::Start() {
    BindSex("Panel/Content/Sex/Male", Define::Sex::Male);
    BindSex("Panel/Content/Sex/Female", Define::Sex::Female);
    Find<Button>(PrePagePath).OnClick([this] { ShowPage(page - 1); });
    Find<Button>(NextPagePath).OnClick([this] { ShowPage(page + 1); });
    Find(ConsentPath).Find<Button>("Link").OnClick([] {
        Machine::Current().OpenUrl(BuildSettings::PrivacyUrl);
    });
    Find<Button>("Panel/Bottom/Confirm").OnClick([this] { Confirm(); });
    Find<Button>("Panel/Bottom/Cloud").OnClick(LoginDialog::Create);
    ShowPage(0);
}

void TakeName::BindSex(std::string_view path, Define::Sex chosen) {
    const auto toggle = Find<Toggle>(path);
    // Set before the handler is attached, so that showing the starting state cannot set off a page
    // reload.
    toggle.SetOn(sex == chosen);
    toggle.OnChosen([this, chosen] {
        sex = chosen;
        // The two sexes have their own avatar counts, so the present page may not exist for the
        // other one.
        ShowPage(0);
    });
}

void TakeName::ShowPage(int32_t newPage) {
    page = newPage;
    Find(PrePagePath).SetVisible(page > 0);
    // With 20 avatars, page 0 gives 15 < 20 and offers a next page, and page 1 gives 30 < 20 and
    // does not. Exactly 15 avatars make a single page.
    Find(NextPagePath).SetVisible((page + 1) * AvatarsPerPage < AvatarCount());
    ReloadAvatar();
}

void TakeName::ReloadAvatar() {
    for (int32_t number = 1; number <= AvatarsPerPage; ++number) {
        const Toggle toggle = AvatarToggle(number);
        const int32_t avatar = page * AvatarsPerPage + number;
        toggle.SetVisible(avatar <= AvatarCount());
        // A toggle past the last avatar is switched off as well as hidden, or ChosenAvatar could
        // return a number that has no picture.
        if (avatar <= AvatarCount())
            toggle.Find<Image>("Background").SetSprite(Util::AvatarPath(sex, avatar));
        else
            toggle.SetOn(false);
    }
}

Toggle TakeName::AvatarToggle(int32_t number) const {
    return Find<Toggle>("Panel/Content/AvatarChoose/Toggle_" + std::to_string(number));
}

int32_t TakeName::AvatarCount() const {
    return sex == Define::Sex::Female ? Define::FamaleAvatarCount : Define::MaleAvatarCount;
}

int32_t TakeName::ChosenAvatar() const {
    // The toggle tells a place on the page, and the page makes it an avatar: toggle 3 is avatar 3
    // on page 0 and 18 on page 1.
    for (int32_t number = 1; number <= AvatarsPerPage; ++number)
        if (AvatarToggle(number).IsOn())
            return page * AvatarsPerPage + number;
    // Avatars count from 1, so 0 means that none is picked.
    return 0;
}

void TakeName::Confirm() {
    const CharacterChoice choice = {.name = Find<InputField>("Panel/Content/InputField").Text(),
                                    .sex = sex,
                                    .avatar = ChosenAvatar(),
                                    .hasConsented = Find<Toggle>(ConsentPath).IsOn()};
    // A refused choice leaves the form open with all that was entered.
    if (!Util::Report(NewGame::ChooseCharacter(choice)))
        return;
    Root().Destroy();
    FindComponent<Launch>()->LoadGame();
}

void PrivacyDialog::Start() {
    Find<Button>("Panel/Bottom/Agree").OnClick([this] {
        if (Find<Toggle>("Panel/Read/Toggle").IsOn())
            Root().Destroy();
        else
            Util::ShowFloatMsg("请勾选已阅读");
    });
    Find<Button>("Panel/Bottom/Refuse").OnClick([] { Machine::Current().Quit(); });
}
