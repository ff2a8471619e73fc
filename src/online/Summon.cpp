#include "online/Summon.h"

#include "battle/BossModel.h"
#include "core/Dispatcher.h"
#include "core/Global.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "core/WebRequest.h"
#include "heroes/HeroModel.h"
#include "platform/Markup.h"

#include <fmt/core.h>

namespace Summon {
namespace {

constexpr int32_t Cost = 10000;
constexpr int64_t HelpSeconds = 5 * GameTime::Minute;
constexpr int64_t ColdDownSeconds = GameTime::Hour;
/// A bullet deals at most this many times the helper's own attack.
constexpr int32_t AttackCap = 20;

/// Each place above this one adds its share to a bullet, and the first ten add more.
constexpr int64_t PlainRank = 101;
constexpr float SharePerRank = 0.02f;
const std::map<int32_t, float> extraAttackFactor = {{1, 5.0f}, {2, 4.5f}, {3, 4.0f}, {4, 3.5f}, {5, 3.0f},
                                                    {6, 2.5f}, {7, 2.0f}, {8, 2.0f}, {9, 2.0f}, {10, 2.0f}};

constexpr const char* Unanswered = "此时没有大神响应你的召唤~稍等再试试吧";

/// Never negative: far down the list the formula would heal the boss and take the player's gold.
int32_t DamagePercent(int32_t rank) {
    const float share = static_cast<float>(PlainRank - rank) * SharePerRank;
    return std::max(0, Saturate<int32_t>((1 + share + ValueOrZero(extraAttackFactor, rank)) * 100));
}

/// Nothing unless the record holds a whole number that is not negative.
std::optional<BigInt> AttackOf(const API::AssistInfo& info) {
    const std::optional<BigInt> attack = BigInt::Parse(info.attack);
    return attack && attack->Sign() >= 0 ? attack : std::nullopt;
}

Outcome CanPay() {
    if (Outcome check = CanCall(); !check)
        return check;
    return Global::userModel->IsDiamondEnough(Cost) ? Outcome::Ok() : Outcome::Refused("对不起,钻石不够");
}

Outcome Welcome(const API::AssistInfo& info) {
    if (!AttackOf(info))
        return Outcome::Refused(Unanswered);
    // The diamonds may have been spent while the reply was on its way.
    if (Outcome check = CanPay(); !check)
        return check;
    UserModel& user = *Global::userModel;
    user.addDiamond(-Cost);
    user.nextCallAssistTime = TimeManager::WebTime + ColdDownSeconds;
    user.assistEndTime = TimeManager::WebTime + HelpSeconds;
    user.tmpAssistInfo = AssistInfo{info};
    return Outcome::Ok(
        fmt::format("成功召唤排名第[{}]的大神[{}]前来助阵", info.rank, Markup::PlainName(info.name)));
}

} // namespace

int64_t ColdDownLeft() {
    return Global::userModel->nextCallAssistTime - TimeManager::WebTime;
}

Outcome CanCall() {
    return ColdDownLeft() > 0 ? Outcome::Refused("当前还不能召唤大神") : Outcome::Ok();
}

Outcome Call(OnReply done) {
    if (Outcome check = CanPay(); !check)
        return check;
    WebRequest::Call(API::CallingAssistRequest{Global::userModel->UID}, [done](const auto& reply) {
        const Outcome answer = Util::OutcomeOf(reply, "", Unanswered);
        done(answer ? Welcome(reply->info) : answer);
    });
    return Outcome::Ok();
}

const AssistInfo* Helper() {
    const UserModel& user = *Global::userModel;
    return user.tmpAssistInfo && TimeManager::WebTime <= user.assistEndTime ? &*user.tmpAssistInfo : nullptr;
}

void CalculateHurt(AssistInfo& info) {
    Hero& lead = Global::heroModel->GetLead();
    BigInt damage = lead.Attack(Define::AttackType::Statistics).num;
    damage *= std::max(1, Saturate<int32_t>(1 / lead.attackInterval()));
    damage.Scale(DamagePercent(info.rank), 100);
    info.attackNum = std::min(damage, AttackOf(info).value_or(0) * AttackCap);
}

bool Gun::Fires(float deltaTime) {
    const std::optional<Boss>& boss = Global::bossModel->curBossInfo;
    if (!Helper() || !boss || boss->isDead() || !timeInterval.Reaches(deltaTime))
        return false;
    CalculateHurt(*Global::userModel->tmpAssistInfo);
    return true;
}

void LandBullet() {
    Dispatcher::Instance().EventEnqueue(
        Define::NoticeType::BossHurt,
        Define::AttackInfo{.type = Define::AttackType::Debuf,
                           .subType = Define::AttackSubType::Assist,
                           .num = Global::userModel->tmpAssistInfo.value().attackNum});
}

} // namespace Summon
