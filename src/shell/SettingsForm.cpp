/*
 * Copies settings out of the profile when the form is made, and writes them back in Apply. Three
 * switches reach the profile by another way while the form exists, so the constructor remembers
 * how they stood. Apply compares them with the profile, and sends a notice only for what differs.
 */
#include "shell/SettingsForm.h"

#include "core/Dispatcher.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/UserModel.h"

namespace {

std::optional<int32_t> WholeNumber(const std::string& text) {
    return Text::IsDigits(text) ? std::optional(BigInt::Parse(text).value().ToInt32()) : std::nullopt;
}

} // namespace

SettingsForm::SettingsForm(const UserModel& user)
    : hiddenHurtUnit(user.settingHidenHurtUnit), hiddenHurtNum(std::to_string(user.settingHidenHurtNum)),
      floatHurtGrid(std::to_string(user.MaxFloatHurtGrid)), keptQualities(user.settingQuality),
      wasShowEquipWidget(user.isShowEquipWidget), wasShowEquipOrder(user.isShowEquipOrder),
      wasShowHeroOrder(user.isShowHeroOrder) {}

void SettingsForm::Apply() const {
    UserModel& user = *Global::userModel;
    Dispatcher& bus = Dispatcher::Instance();
    user.settingHidenHurtUnit = hiddenHurtUnit;
    // An emptied field means 0; other text that is not a number keeps the stored value.
    user.settingHidenHurtNum =
        hiddenHurtNum.empty() ? 0 : WholeNumber(hiddenHurtNum).value_or(user.settingHidenHurtNum);
    user.settingQuality = keptQualities;

    if (std::optional<int32_t> heroes = WholeNumber(floatHurtGrid)) {
        // Zero and anything above the recruit limit become the default. The exchange yields the
        // old value, so an unchanged number sends no notice.
        if (*heroes == 0 || *heroes > Define::MaxRecruitCount)
            heroes = Define::DefaultMaxFloatHurtGrid;
        if (std::exchange(user.MaxFloatHurtGrid, *heroes) != *heroes)
            bus.BroadEvent(Define::NoticeType::HeroSort);
    }
    if (user.isShowHeroOrder != wasShowHeroOrder)
        bus.BroadEvent(Define::NoticeType::ReflushFightView);
    if (user.isShowEquipWidget != wasShowEquipWidget || user.isShowEquipOrder != wasShowEquipOrder)
        bus.BroadEvent(Define::NoticeType::ReflushAllEquip);
}
