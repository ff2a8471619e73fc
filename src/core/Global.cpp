/*
 * Installs the player's profile and puts the shared game state back to its starting values.
 * UseProfile ties the profile to the AddMoney notices through one listener, and Reset undoes that
 * tie before it empties the models.
 */
#include "core/Global.h"

#include "BuildSettings.h"
#include "core/Dispatcher.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"

namespace Global {
namespace {

// Kept outside the profile, which is copied for every save.
Listener profileListener;

template <class... Values>
void Clear(Values&... values) {
    ((values = Values()), ...);
}

} // namespace

const SaveSettings saveSettings = {.path = Define::SaveFileName, .password = BuildSettings::SavePassword};

const std::map<Define::WordQualify, int32_t> baodiSetting = {
    {Define::WordQualify::Yellow, 200},
    {Define::WordQualify::Orange, 1000},
    {Define::WordQualify::Red, 2000},
};

void UseProfile(UserModel profile) {
    userModel = std::make_shared<UserModel>(std::move(profile));
    // Without this, a second profile would leave two observers, and each hit would be paid twice.
    // The observer looks up userModel when a notice arrives, so it pays whichever profile is
    // current.
    profileListener.RemoveNotifications();
    profileListener.RegisterObserver(Define::NoticeType::AddMoney, [](const Notification& notice) {
        userModel->EarnForDamage(notice.Msg<BigInt>());
    });
}

void ClearBonuses() {
    Clear(goldMultiple, dropMultiple, extraAdNum, treasureFindMultiple, enhanceTimes, maxDailyDiamond,
          bossSkillReflushTime);
    for (const Define::PropType prop : Define::PropTypes)
        Clear(groupProp[prop], leadProp[prop]);
    // Replaces the whole map, so these two skills are present at 0 and entries for others are
    // gone.
    defenceBossSkill = {{Define::BossSkillID::WeakSkill, 0.0}, {Define::BossSkillID::CritHurtDownSkill, 0.0}};
}

void Reset() {
    // Goes first, because the observer dereferences userModel, which the next line empties.
    profileListener.RemoveNotifications();
    Clear(userModel, heroModel, bossModel, bagModel, recruitModel, mailModel, shopModel, titleModel);
    Clear(db, prompter, isLoadableSave, minBundleVersion, curBundleVersion, bossMap, roundBossSkills);
    Clear(skillPool, bossSkillPool, debufPool, buffPool, suitPool);
    ClearBonuses();
    dontSave = false;
    curGameStauts = Define::GameStatus();
    TimeManager::Reset();
    Dispatcher::Instance().ClearQueue();
}

} // namespace Global
