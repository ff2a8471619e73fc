/*
 * Plays a number of days from one seed and prints a line for each boss beaten for the first time,
 * then one for where the day ended. PlayDay returns the victories, but the standing is read from
 * the global models, so it has to be printed before the next day is played. Errors, a malformed
 * number among them, reach main as exceptions and end the program with a failure status.
 */
#include "battle/BossModel.h"
#include "battle/IBossSkill.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/UserModel.h"
#include "heroes/HeroModel.h"
#include "platform/CommandLine.h"
#include "playthrough/Playthrough.h"
#include "support/TestMachine.h"

#include <fmt/format.h>

#include <iostream>

namespace {

constexpr const char* Usage = "usage: playthrough [--seed N] [--days N]";

int32_t NumberOf(const std::string& text) {
    if (const std::optional<int32_t> number = Text::ParseInt32(text))
        return *number;
    throw std::invalid_argument(Usage);
}

void PrintVictory(const Victory& victory) {
    fmt::print("day {} {}  round {} boss {} {}\n", victory.day,
               victory.playedSeconds > 0 ? Format::MinutesSeconds(victory.playedSeconds) : " away",
               victory.round, victory.bossID, BossModel::FindRow(victory.bossID)->name);
}

void PrintStanding(int32_t day, const Player& player) {
    const Boss& boss = *Global::bossModel->curBossInfo;
    // Each skill brings its own leading comma, so a boss without skills adds nothing inside the
    // brackets.
    std::string skills;
    for (const SkillModelItem& skill : boss.bossSkills)
        skills += fmt::format(", {} {}", IBossSkill::Of(skill).SkillName(), skill.level);
    // The lead's level stands for the whole party, which the Player levels evenly.
    fmt::print("day {} ends at round {} boss {} ({} hit points{}); {} heroes of level {}, {} items crafted\n",
               day, Global::userModel->round, Global::bossModel->processBossID,
               Util::ToChinaNumber(boss.maxHP2), skills, Global::heroModel->heroList.size(),
               Global::heroModel->GetLead().level, player.CraftedItems());
}

} // namespace

int main(int argc, char** argv) try {
    auto given = ReadOptions(argc, argv, {"--seed", "--days"}, Usage);
    // Takes effect only if the option was not given.
    given.try_emplace("--seed", "1");
    given.try_emplace("--days", "7");
    const int32_t days = NumberOf(given["--days"]);

    // Declared before the playthrough that uses it, and so destroyed after it.
    TestMachine machine;
    Playthrough playthrough(machine, NumberOf(given["--seed"]));
    // With zero or fewer days nothing is played, and the program still succeeds.
    for (int32_t day = 1; day <= days; ++day) {
        for (const Victory& victory : playthrough.PlayDay())
            PrintVictory(victory);
        PrintStanding(day, playthrough.GetPlayer());
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
