#pragma once

#include "battle/BossModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "support/RulesTest.h"
#include "support/TestGame.h"

/// The base of a test that needs a whole game: a RulesTest in which a new game has just started. LateGame.h
/// turns it into a late one.
class GameTest : public RulesTest, public TestGame {
protected:
    GameTest() : TestGame(static_cast<TestMachine&>(*this)) {}

    static HeroModel& Party() { return *Global::heroModel; }
    static Hero& Lead() { return Party().GetLead(); }
    static BagModel& Bag() { return *Global::bagModel; }
    static BossModel& Bosses() { return *Global::bossModel; }
    static Boss& CurrentBoss() { return Bosses().curBossInfo.value(); }
};
