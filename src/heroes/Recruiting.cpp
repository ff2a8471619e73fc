/*
 * Applies the recruit page's rules to the shared models: waiting heroes and the multiplier come
 * from recruitModel, tickets from bagModel, and money and the round from userModel. Refreshes,
 * whether due or paid for, both end in FlushRecruitHeros and differ in how many heroes they ask
 * for. Hiring runs CanHire first, then takes the hero off the waiting list, charges the price and
 * hands the hero to heroModel.
 */
#include "heroes/Recruiting.h"

#include "core/Global.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "heroes/RecruitModel.h"

namespace Recruiting {
namespace {

constexpr auto Ticket = Define::ResourceType::ShuaXinQuan;

} // namespace

bool RefreshIfDue() {
    const bool isDue = Global::recruitModel->SecondsToFreeRefresh() < 0;
    if (isDue)
        Global::recruitModel->FlushRecruitHeros(Define::RecruitHeroSlot);
    return isDue;
}

std::vector<int32_t> Multipliers() {
    std::vector<int32_t> allowed;
    for (const auto& [times, firstRound] : RecruitModel::FirstRoundOfMultiplier) {
        // A multiplier is allowed from its first round on, that round included.
        if (Global::userModel->round >= firstRound)
            allowed.push_back(times);
    }
    return allowed;
}

int64_t AffordableRefreshes() {
    // Whole refreshes count: 7 tickets at a multiplier of 3 make 2. The division needs a
    // recruitTimes other than zero.
    return Global::bagModel->Amount(Ticket) / Global::recruitModel->recruitTimes;
}

Outcome PaidRefresh() {
    const int32_t times = Global::recruitModel->recruitTimes;
    if (!Global::bagModel->ResIsEnough(Ticket, times))
        return Outcome::Refused("刷新券不足");
    Global::bagModel->AddResource(Ticket, -times);
    // One flush covers the whole multiplier: at 3 it costs 3 tickets and asks for three times
    // RecruitHeroSlot heroes.
    Global::recruitModel->FlushRecruitHeros(times * Define::RecruitHeroSlot);
    return Outcome::Ok("刷新英雄成功");
}

std::vector<int32_t> ShownRecruits() {
    std::vector<int32_t> shown;
    for (const Hero& hero : Global::recruitModel->waitRecruitHeros) {
        if (Global::recruitModel->PassesFilters(hero))
            shown.push_back(hero.id);
    }
    return shown;
}

Outcome CanHire(int32_t heroID) {
    const Hero* hero = Global::recruitModel->GetWaiting(heroID);
    if (!hero)
        return Outcome::Refused();
    // Room comes before price, so a full party is the reason given even when the money is short
    // too.
    if (Outcome room = Global::heroModel->CanJoin(); !room)
        return room;
    if (Global::userModel->money2 < Util::QueryHeroCost(*hero).ToBigInt())
        return Outcome::Refused("金币不足");
    return Outcome::Ok();
}

Outcome Hire(int32_t heroID) {
    if (Outcome check = CanHire(heroID); !check)
        return check;
    std::vector<Hero>& waiting = Global::recruitModel->waitRecruitHeros;
    const auto place = std::ranges::find(waiting, heroID, &Hero::id);
    // The hero is moved out first because erasing invalidates place; the price and Join then work
    // on this local hero.
    Hero hero = std::move(*place);
    waiting.erase(place);
    Global::userModel->addMoney(-Util::QueryHeroCost(hero), false);
    return Global::heroModel->Join(std::move(hero));
}

} // namespace Recruiting
