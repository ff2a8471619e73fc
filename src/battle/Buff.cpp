/*
 * Implements the fury buff, which sets a hero's attack bonus on each trigger and clears it at the
 * end, and registers a prototype of it by id.
 */
#include "battle/Buff.h"

#include "core/Global.h"
#include "heroes/HeroModel.h"

namespace Buff {
namespace {

constexpr int32_t MaxFuryStacks = 5;
constexpr double FurySeconds = 5;
constexpr int64_t FuryPercentPerStack = 50;

} // namespace

Polymorphic<IBuff> IBuff::Create(std::string_view className) {
    return Polymorphic<IBuff>::Named<BuffKuangNu>(className);
}

void BuffKuangNu::Start() {
    if (level < MaxFuryStacks)
        ++level;
    collapse = FurySeconds;
    // Sets the total for all stacks instead of adding to the old bonus: with an attack of 200,
    // three stacks give 300. A hero that no longer exists is skipped.
    if (Hero* hero = Global::heroModel->GetHero(heroID))
        hero->buffProp[Define::PropType::Attack] = hero->attack() * (level * FuryPercentPerStack) / 100;
}

void BuffKuangNu::OnFinished() {
    if (Hero* hero = Global::heroModel->GetHero(heroID)) {
        hero->buffProp[Define::PropType::Attack] = 0;
        hero->Recalculate();
    }
}

void BuffKuangNu::Serialize(Archive& archive) {
    archive.Field("id", id).Field("collapse", collapse).Field("heroID", heroID).Field("level", level);
}

} // namespace Buff

void RegisterEquipSkill() {
    const auto fury = std::make_shared<Buff::BuffKuangNu>();
    Global::buffPool[fury->id] = fury;
}
