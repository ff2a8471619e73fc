/*
 * Shares the path prefixes, the model accessors and the card reader that the page and dialog tests
 * build their checks on.
 */
#pragma once

#include "heroes/HeroesTest.h"
#include "support/LateGame.h"
#include "support/ui/GameScreenTest.h"

/// The base of the tests of the heroes' pages and dialogs.
class HeroScreenTest : public GameScreenTest {
protected:
    static inline const std::string Team = "UI/Layout/TabContent/FightTab/";
    static inline const std::string HeroDialog = "UI/Dialog/HeroInfoDialog/Panel/";

    static HeroModel& Party() { return *Global::heroModel; }
    static BagModel& Bag() { return *Global::bagModel; }

    // Counts positions on the screen, not hero ids, so sorting changes which hero a row means.
    static std::string Row(int index) {
        return Team + "HeroList/Viewport/Content/Cell_" + std::to_string(index);
    }
    std::string CardText(const std::string& row, const std::string& prop) {
        return ui->Text(row + "/HeroBase/Content/Props/" + prop);
    }
};
