/*
 * Checks how a settings form turns typed text into the player's settings, and which notices
 * applying it sends. Each test builds a form from User(), makes form and settings differ, and
 * passes the form to NoticesOfApplying, which applies it and returns what was heard. The checks on
 * User() therefore have to come after that call.
 */
#include "shell/SettingsForm.h"
#include "core/Dispatcher.h"
#include "support/RulesTest.h"

#include <gmock/gmock.h>

namespace {

using Define::NoticeType;
using testing::ElementsAre;

class SettingsFormTest : public RulesTest {
protected:
    // Records the three registered types in the order they arrive; a notice of another type goes
    // unheard.
    static std::vector<NoticeType> NoticesOfApplying(const SettingsForm& form) {
        std::vector<NoticeType> heard;
        Listener listener;
        for (const auto type :
             {NoticeType::HeroSort, NoticeType::ReflushFightView, NoticeType::ReflushAllEquip})
            listener.RegisterObserver(type, [&heard, type] { heard.push_back(type); });
        form.Apply();
        return heard;
    }
};

TEST_F(SettingsFormTest, AnyTextLeavesTheNumbersInRange) {
    // The settings start at 5 and 7, so a row ending in 5, 7 means the text was ignored. The two
    // fields limit differently: "29" stays 29 as a threshold, but falls outside the range for
    // heroes and becomes 20.
    const struct {
        const char* text;
        int32_t threshold, heroes;
    } cases[] = {
        {"", 0, 7},     {"0", 0, 20},   {"7", 7, 7},
        {"28", 28, 28}, {"29", 29, 20}, {"99999999999", INT32_MAX, 20},
        {"-3", 5, 7},   {"-", 5, 7},    {"1.5", 5, 7},
        {"十", 5, 7},
    };
    for (const auto& [text, threshold, heroes] : cases) {
        SCOPED_TRACE(text);
        User().settingHidenHurtNum = 5;
        User().MaxFloatHurtGrid = 7;
        SettingsForm form(User());
        form.hiddenHurtNum = form.floatHurtGrid = text;

        // A notice is due exactly when the number of heroes moves away from its starting 7; a new
        // threshold alone sends none.
        EXPECT_EQ(NoticesOfApplying(form).empty(), heroes == 7);
        EXPECT_EQ(User().settingHidenHurtNum, threshold);
        EXPECT_EQ(User().MaxFloatHurtGrid, heroes);
    }
}

TEST_F(SettingsFormTest, OnlyThePagesWhoseLookChangedAreTold) {
    const std::pair<bool UserModel::*, NoticeType> cases[] = {
        {&UserModel::isShowHeroOrder, NoticeType::ReflushFightView},
        {&UserModel::isShowEquipOrder, NoticeType::ReflushAllEquip},
        {&UserModel::isShowEquipWidget, NoticeType::ReflushAllEquip},
    };
    for (const auto& [setting, notice] : cases) {
        // The form is filled before the flag is raised, so Apply finds the two at odds and has a
        // change to announce.
        const SettingsForm form(User());
        User().*setting = true;
        EXPECT_THAT(NoticesOfApplying(form), ElementsAre(notice));
    }
}

} // namespace
