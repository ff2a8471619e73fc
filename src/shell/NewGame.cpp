/*
 * Sets up a new player in two stages that meet in the device settings. ChooseCharacter stores
 * name, sex and avatar there; Begin reads them back through MakeLead and fills the models in
 * Global. Begin appends the hero and the item to their lists, so it must run once, on empty
 * models.
 */
#include "shell/NewGame.h"

#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/Hashes.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "heroes/ISkill.h"
#include "heroes/RecruitModel.h"
#include "platform/DeviceSettings.h"
#include "platform/Machine.h"
#include "shell/NewDay.h"
#include "shell/SaveRepair.h"

namespace NewGame {
namespace {

constexpr std::string_view NameKey = "heroName";
constexpr std::string_view SexKey = "heroSex";
constexpr std::string_view AvatarKey = "heroHeadImgID";

constexpr int32_t LeadCrit = 10;
constexpr int32_t StarterItemID = 1;
constexpr float FirstTopInset = 0.25f;

Hero MakeLead() {
    const DeviceSettings& settings = Machine::Current().settings;
    Hero lead;
    lead.id = Define::LeadHeroID;
    lead.name = settings.GetString(NameKey);
    if (lead.name.empty())
        lead.name = "自己";
    lead.level = 1;
    // Any stored number other than Female becomes Male, so the hero cannot carry a value outside
    // the two.
    const bool isFemale = Define::Sex{settings.GetInt(SexKey)} == Define::Sex::Female;
    lead.sex = isFemale ? Define::Sex::Female : Define::Sex::Male;
    lead.headImgID = settings.GetInt(AvatarKey);

    // Each property gets an entry first; Attack and Crit are then overwritten, so this loop must
    // stay above them.
    for (const Define::PropType prop : Define::PropTypes)
        lead.baseProp[prop] = 0;
    lead.baseProp[Define::PropType::Attack] = Util::QueryLevelAttack(lead.level);
    lead.baseProp[Define::PropType::Crit] = LeadCrit;
    lead.heroSkills.push_back({.id = static_cast<int32_t>(Define::SkillID::LearnSkill),
                               .level = 1,
                               .maxLevel = Define::DefaultMaxHeroSkillLevel});
    // Comes last, so that it works from the finished properties and skills.
    lead.Recalculate();
    return lead;
}

Equipment MakeStarterItem() {
    Equipment item = Equipment::FindRow(StarterItemID).value();
    item.InitProps();
    return item;
}

} // namespace

Outcome ChooseCharacter(const CharacterChoice& choice) {
    if (choice.name.empty())
        return Outcome::Refused("名字不能为空哦");
    if (choice.avatar == 0)
        return Outcome::Refused("请选择一个头像");
    if (!choice.hasConsented)
        return Outcome::Refused("请阅读并同意隐私条款");

    DeviceSettings& settings = Machine::Current().settings;
    settings.SetString(NameKey, choice.name);
    settings.SetInt(SexKey, static_cast<int>(choice.sex));
    settings.SetInt(AvatarKey, choice.avatar);
    return Outcome::Ok();
}

void Begin() {
    UserModel& user = *Global::userModel;
    BossModel& bosses = *Global::bossModel;

    // The skills are started on the hero inside the list, not on a temporary. The reference points
    // into heroList, so the list must not grow while the loop runs.
    const Hero& lead = Global::heroModel->heroList.emplace_back(MakeLead());
    for (const SkillModelItem& skill : lead.heroSkills)
        SkillOf(skill).Start(skill);
    Global::bagModel->equipmentList.push_back(MakeStarterItem());
    bosses.curBossInfo = bosses.NewBoss(bosses.processBossID, user.curRound);

    user.isFirstPlay = false;
    user.heroUniqID = Define::LeadHeroID + 1;
    user.lastDailyRewardTime = TimeManager::WebTime - GameTime::Day; // so that the first sign-in is open
    // Reads lastDailyRewardTime, so it must follow the line above: a gap of one day is not a
    // missed day and leaves the step alone.
    handleNewDay();

    user.versionRecorder = Define::Version; // a newcomer needs no news
    user.createTime = Util::DateTimeToTimestamp(Util::DeviceTime());
    user.UID = Util::GenUID();
    Global::recruitModel->WantEverySkill();
    user.upScreenPos = FirstTopInset;
    // This profile is already in the present form. With the flags unset, errPrevent would run its
    // conversions over it, for example replacing money2 with the old money field.
    SkipMigrations(user);
}

} // namespace NewGame
