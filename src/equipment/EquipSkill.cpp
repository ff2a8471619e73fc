/*
 * Gives a full set's skill its regular chance to act: Update gathers time and draws once a second
 * has built up, and a lucky draw calls the subclass's Trigger, which starts an effect on the boss
 * or the hero in the shared models.
 */
#include "equipment/EquipSkill.h"

#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/Random.h"
#include "heroes/HeroModel.h"

namespace EquipSkill {
namespace {

constexpr int32_t TriggerPercent = 10;

/// Starts the effect, or starts the running one again.
template <class Effect, class Table>
void StartEffect(Table& running, Effect effect) {
    // try_emplace keeps an effect that already runs under this id, so Start then acts on that one
    // and not on the new one.
    running.try_emplace(effect.id, effect).first->second->Start();
}

} // namespace

Polymorphic<IEquipSkill> IEquipSkill::Create(std::string_view className) {
    return Polymorphic<IEquipSkill>::Named<RongYanZhuoShaoEquipSkill, KuangNuEquipSkill>(className);
}

void TimedEquipSkill::Update(float elapsed) {
    deltaTime += elapsed;
    if (deltaTime < 1)
        return;
    // A step of 2.5 seconds still gives one draw, and the timer restarts from zero.
    deltaTime = 0;
    if (Util::HundredRand() < TriggerPercent)
        Trigger();
}

void TimedEquipSkill::Serialize(Archive& archive) {
    archive.Field("deltaTime", deltaTime).Field("heroID", heroID);
}

void RongYanZhuoShaoEquipSkill::Trigger() const {
    if (std::optional<Boss>& boss = Global::bossModel->curBossInfo)
        StartEffect(boss->bossDebufs, Debuf::RongYanZhuoShao(heroID));
}

void KuangNuEquipSkill::Trigger() const {
    if (Hero* hero = Global::heroModel->GetHero(heroID))
        StartEffect(hero->heroBuffs, Buff::BuffKuangNu(heroID));
}

} // namespace EquipSkill
