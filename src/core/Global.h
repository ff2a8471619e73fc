#pragma once

#include "core/Enums.h"
#include "core/SkillModelItem.h"
#include "platform/Masked.h"

#include <atomic>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class BagModel;
class Boss;
class BossModel;
class HeroModel;
class IBossSkill;
class ISkill;
class MailModel;
class Prompter;
class RecruitModel;
class ShopModel;
class SqliteService;
class TitleModel;
class UserModel;
namespace Buff {
class IBuff;
}
namespace Debuf {
class IDebuf;
}
namespace Suit {
class IEquipmentSuit;
}

/// What lives for the whole game and is shared by every page. Most of it belongs to the folders above core,
/// and is held by shared_ptr because that needs only the name of a class to release it.
namespace Global {

// The saved models; empty until the start-up scene has loaded or made them.
inline std::shared_ptr<UserModel> userModel; // set through UseProfile
inline std::shared_ptr<HeroModel> heroModel;
inline std::shared_ptr<BossModel> bossModel;
inline std::shared_ptr<BagModel> bagModel;
inline std::shared_ptr<RecruitModel> recruitModel;
inline std::shared_ptr<MailModel> mailModel;

// Made when the main scene starts, and never saved.
inline std::shared_ptr<ShopModel> shopModel;
inline std::shared_ptr<TitleModel> titleModel;

inline std::shared_ptr<SqliteService> db;
inline std::shared_ptr<Prompter> prompter;

// What the party's skills and the blessings add up to. Never saved: HeroModel::RecaculateSkill rebuilds it.
inline Masked<int32_t> goldMultiple;
inline Masked<int32_t> dropMultiple;
inline Masked<int32_t> extraAdNum;
inline Masked<double> treasureFindMultiple;
inline Masked<int32_t> enhanceTimes;
inline Masked<int32_t> maxDailyDiamond;
inline Masked<int32_t> bossSkillReflushTime;
inline std::map<Define::PropType, Masked<double>> groupProp;
inline std::map<Define::PropType, Masked<double>> leadProp;
inline std::map<Define::BossSkillID, Masked<double>> defenceBossSkill;

/// Set by a cloud restore: from then on nothing is saved.
inline std::atomic<bool> dontSave;
inline std::atomic<Define::GameStatus> curGameStauts;
inline int32_t minBundleVersion;
inline int32_t curBundleVersion;

/// The rows of the boss table.
inline std::map<Define::BossID, std::shared_ptr<const Boss>> bossMap;
/// The boss skills of each round that has been rolled.
inline std::map<int32_t, std::map<Define::BossID, std::vector<SkillModelItem>>> roundBossSkills;

// One shared rule object for each id, registered when the main scene starts.
inline std::map<Define::SkillID, std::shared_ptr<const ISkill>> skillPool;
inline std::map<Define::BossSkillID, std::shared_ptr<const IBossSkill>> bossSkillPool;
inline std::map<int32_t, std::shared_ptr<const Debuf::IDebuf>> debufPool;
inline std::map<int32_t, std::shared_ptr<const Buff::IBuff>> buffPool;
inline std::map<int32_t, std::shared_ptr<const Suit::IEquipmentSuit>> suitPool;

struct SaveSettings {
    std::string_view path;
    std::string_view password;
};
extern const SaveSettings saveSettings;
/// Whether these bytes are a save that can be played. The shell sets it along with the models; any thread may
/// call it.
inline bool (*isLoadableSave)(std::string_view container);

/// The refines without a rare grade after which it is guaranteed.
extern const std::map<Define::WordQualify, int32_t> baodiSetting;

/// Makes this the profile of the game, which is paid for every hit from now on.
void UseProfile(UserModel profile);

/// Sets every bonus back to 0, ready to be added up again.
void ClearBonuses();

/// Back to how the program starts, the network clock and the queued notices included.
void Reset();

} // namespace Global
