/*
 * Implements the lava burn, which broadcasts its damage as BossHurt instead of touching the boss's
 * hit points, and registers a prototype by id.
 */
#include "battle/Debuf.h"

#include "battle/BossModel.h"
#include "core/Dispatcher.h"
#include "core/Global.h"

namespace Debuf {
namespace {

constexpr double BurnSeconds = 5;
constexpr int BurnPerMille = 3;

} // namespace

Polymorphic<IDebuf> IDebuf::Create(std::string_view className) {
    return Polymorphic<IDebuf>::Named<RongYanZhuoShao>(className);
}

void RongYanZhuoShao::Start() {
    // Renews the duration but keeps deltaTime, so triggering again does not put off the next burn.
    collapse = BurnSeconds;
}

void RongYanZhuoShao::Update(float dt) {
    collapse -= dt;
    deltaTime += dt;
    if (deltaTime >= interval) {
        // Keeps the remainder: 0.95 + 0.1 burns once and leaves 0.05. One call burns at most once,
        // however long the step.
        deltaTime -= interval;
        Active();
    }
}

void RongYanZhuoShao::Active() const {
    Define::AttackInfo burn;
    burn.type = Define::AttackType::Debuf;
    burn.subType = Define::AttackSubType::Debuf;
    // Multiplied first: 100,000 hit points lose 300, but below 334 the division rounds to 0.
    burn.num = Global::bossModel->curBossInfo->hp2 * BurnPerMille / 1000;
    burn.hero = heroID;
    burn.debufID = id;
    Dispatcher::Instance().BroadEvent(Define::NoticeType::BossHurt, burn);
}

void RongYanZhuoShao::Serialize(Archive& archive) {
    archive.Field("id", id).Field("collapse", collapse).Field("deltaTime", deltaTime);
    archive.Field("interval", interval).Field("level", level).Field("heroID", heroID);
}

} // namespace Debuf

void RegisterDebuf() {
    const auto burn = std::make_shared<Debuf::RongYanZhuoShao>();
    Global::debufPool[burn->id] = burn;
}

std::string Util::GetDebufName(int32_t id) {
    const auto debuf = Global::debufPool.find(id);
    return debuf == Global::debufPool.end() ? "未知Debuf" : debuf->second->Name();
}
