// Saves that earlier builds wrote as players played them. saves/README.md tells how each was made. Whatever a
// later build changes in what a save may hold, these must go on loading as they are.

#include "heroes/RecruitModel.h"
#include "online/MailModel.h"
#include "online/Mailbox.h"
#include "shell/SaveTest.h"

#include <fmt/format.h>

namespace {

const std::string Saves = OLD_SAVES;

constexpr const char* ItemPastItsCap = "redeemed-item-past-cap";
constexpr const char* HeroPastItsCap = "mailed-hero-past-cap";
constexpr const char* LateGame = "late-game";

// PutInPlace writes an old save to where the game looks for its own, and Relaunch or loadSave
// reads it from there. Loaded turns the models back into JSON, so that ExpectHolds can compare
// them with the document that PutInPlace returned.
class OldSavesTest : public SaveTest {
protected:
    /// Puts the old save in place, and returns its document as its build wrote it.
    Json PutInPlace(const std::string& name, std::string_view patch = "[]") {
        Json document = Json::parse(SaveContainer::Decrypt(Files::Read(Saves + "/" + name + ".save")));
        // The patch is a JSON Patch, a list of operations on paths; the default empty list changes
        // nothing.
        document = document.patch(Json::parse(patch));
        Files::WriteAtomically(SavePath(), SaveContainer::Encrypt(document.dump()));
        return document;
    }

    /// The models that the load gave Global, as a save document would hold them.
    static Json Loaded() {
        std::vector<Mail>& mails = Global::mailModel->mailList;
        // The keys must be those of the save document. The test below looks up each key of an old
        // save here, and a lookup of an absent key in a const Json is undefined.
        return {{"user", Json::parse(ToJson(User()))},
                {"hero", Json::parse(ToJson(Party()))},
                {"boss", Json::parse(ToJson(Bosses()))},
                {"bag", Json::parse(ToJson(Bag()))},
                {"recruit", Json::parse(ToJson(*Global::recruitModel))},
                {"mail", Json::parse(Archive::Write([&](Archive& archive) { archive.Value(mails); }))}};
    }

    static std::vector<Mail>& Mails() { return Global::mailModel->mailList; }
};

/// Every value of `old` is in `now` as it was; `now` may have members that `old` had not yet.
void ExpectHolds(const nlohmann::ordered_json& old, const nlohmann::ordered_json& now,
                 const std::string& at) {
    if (old.is_object()) {
        ASSERT_TRUE(now.is_object()) << at;
        for (const auto& [key, value] : old.items()) {
            // A null in the old save demands nothing: the member may be gone by now or hold a
            // value.
            if (value.is_null())
                continue;
            // Has to come before now[key], which may not be used for an absent key of a const
            // object. A failure ends only this call, so the caller goes on with its other members.
            ASSERT_TRUE(now.contains(key)) << at << "/" << key;
            ExpectHolds(value, now[key], at + "/" + key);
        }
    } else if (old.is_array()) {
        ASSERT_TRUE(now.is_array()) << at;
        // Unlike objects, lists may not grow either: an added or lost entry is a failure.
        ASSERT_EQ(now.size(), old.size()) << at;
        for (size_t index = 0; index < old.size(); ++index)
            ExpectHolds(old[index], now[index], fmt::format("{}/{}", at, index));
    } else {
        EXPECT_EQ(now, old) << at;
    }
}

TEST_F(OldSavesTest, EachLoadsWithEveryValueAsItsBuildWroteIt) {
    for (const char* name : {ItemPastItsCap, HeroPastItsCap, LateGame}) {
        SCOPED_TRACE(name);
        const Json old = PutInPlace(name);
        // Loads without starting the game, so that the comparison sees what the load gave before
        // any play could change it.
        ASSERT_NO_THROW(Util::loadSave());
        const Json loaded = Loaded();
        for (const auto& [key, record] : old.items())
            ExpectHolds(record["value"], loaded[key], "/" + key);

        // And the game starts on it, plays, saves and loads it again.
        Relaunch();
        Play(60);
        Restart();
        EXPECT_TRUE(LogWatch::TakeErrors().empty());
    }
}

TEST_F(OldSavesTest, ARedeemedItemKeepsItsEnhancementPastItsCap) {
    PutInPlace(ItemPastItsCap);
    Relaunch();
    ASSERT_EQ(Bag().equipmentList.size(), 1u);
    // 46 stands above the cap of 25, and the load must not cut it down. The Restart below shows
    // that the game's own save keeps it too.
    EXPECT_EQ(Bag().equipmentList[0].enhanceLevel, 46);
    EXPECT_EQ(Bag().equipmentList[0].maxEnhanceLevel, 25);
    const Equipment& armour = Lead().equipments.at(Define::EquipmentType::Armor);
    EXPECT_EQ(armour.enhanceLevel, 60);
    EXPECT_EQ(armour.maxEnhanceLevel, 35);

    Restart();
    EXPECT_EQ(Bag().equipmentList[0].enhanceLevel, 46);
}

TEST_F(OldSavesTest, AMailedHeroPastItsSkillCapWaitsInTheMailboxAndJoinsAsItIs) {
    PutInPlace(HeroPastItsCap);
    Relaunch();
    ASSERT_EQ(Mails().size(), 2u);
    EXPECT_EQ(Mails()[1].items.size(), 2u);
    const API::ResponseCDK_HeroItem_Skill& skill = Mails()[0].items[0].hero.skills.at(0);
    EXPECT_EQ(skill.skillLevel, 30);
    EXPECT_EQ(skill.maxSkillLevel, 20);

    // Takes item 0, the only one of this mail. Its hero joins with level 30 over a cap of 20, and
    // the mail itself stays in the list, now empty.
    ASSERT_TRUE(Mailbox::Take(Mails()[0].serial, 0));
    Restart();
    const Hero* hero = Party().GetHero(9001);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->heroSkills.at(0).level, 30);
    EXPECT_EQ(hero->heroSkills.at(0).maxLevel, 20);
    EXPECT_TRUE(Mails()[0].items.empty());
    EXPECT_EQ(Mails()[1].items.size(), 2u);
}

TEST_F(OldSavesTest, AMailThatCannotBeReadIsDroppedAloneWithAWarning) {
    // The first four cases spoil mail 0 and the last two mail 1, so the other one has to remain.
    // They cover a text for a number, a skill and a quality that cannot be read, a mail that is no
    // object, a negative level, and an object in place of a list.
    const struct {
        std::string patch;
        size_t kept; // the index of the mail that stays
    } cases[] = {
        {R"([{"op": "replace", "path": "/mail/value/0/items/0/hero/level", "value": "high"}])", 1},
        {R"([{"op": "replace", "path": "/mail/value/0/items/0/hero/skills/0/skillID", "value": 4242}])", 1},
        {R"([{"op": "replace", "path": "/mail/value/0/items/0/hero/qualify", "value": 9}])", 1},
        {R"([{"op": "replace", "path": "/mail/value/0", "value": 7}])", 1},
        {R"([{"op": "replace", "path": "/mail/value/1/items/1/hero/level", "value": -1}])", 0},
        {R"([{"op": "replace", "path": "/mail/value/1/items", "value": {"0": {}}}])", 0},
    };
    for (const auto& [patch, kept] : cases) {
        SCOPED_TRACE(patch);
        // Put in place unpatched first, only to get the document to compare with; the next line
        // overwrites the file with the spoilt one.
        const Json old = PutInPlace(HeroPastItsCap);
        PutInPlace(HeroPastItsCap, patch);
        Relaunch();
        EXPECT_EQ(LogWatch::Take("封邮件读不出,已丢弃"), 1);
        ASSERT_EQ(Mails().size(), 1u);
        // The mail that stays must match the unpatched save, so its spoilt neighbour may not have
        // changed it.
        ExpectHolds(old["mail"]["value"][kept], Json::parse(ToJson(Mails()[0])), "/mail");
    }
}

TEST_F(OldSavesTest, AMailboxThatIsNoListIsEmptiedWithAWarningAndAMissingOneQuietly) {
    PutInPlace(HeroPastItsCap, R"([{"op": "replace", "path": "/mail/value", "value": {"title": "x"}}])");
    Relaunch();
    EXPECT_EQ(LogWatch::Take("邮箱读不出,已清空"), 1);
    EXPECT_TRUE(Mails().empty());

    PutInPlace(HeroPastItsCap, R"([{"op": "remove", "path": "/mail"}])");
    Relaunch();
    // Both warnings contain these words, so 0 rules out the one for a single mail as well as the
    // one for the mailbox.
    EXPECT_EQ(LogWatch::Take("读不出"), 0);
    EXPECT_TRUE(Mails().empty());
    // The rest of the save must still load when the mailbox is missing.
    EXPECT_EQ(Lead().name, "拾光者");
}

} // namespace
