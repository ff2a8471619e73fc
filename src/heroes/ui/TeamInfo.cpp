/*
 * Turns the global bonus totals into name and value texts and lists them in four coloured
 * sections. The row functions only read and format, and Start places what they return. Everything
 * is computed once in Start, so the open dialog does not follow later changes.
 */
#include "heroes/ui/TeamInfo.h"

#include "core/Format.h"
#include "core/Formulas.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "platform/Markup.h"

namespace {

using Define::PropType;

// The name is a view and must point at text that outlives the row, as the literals below do; the
// value is built at run time and therefore owned.
struct Row {
    std::string_view name;
    std::string value;
};

std::string Percent(const Masked<double>& bonus) {
    return Format::Plain(bonus.Get()) + "%";
}

// Reads with at, which throws if the map lacks one of these bonuses, so each must have an entry
// even when it is zero.
std::vector<Row> PropRows(const std::map<PropType, Masked<double>>& bonuses) {
    return {
        {"攻击:", Percent(bonuses.at(PropType::Attack))},
        {"攻速:", Percent(bonuses.at(PropType::SpeedLevel))},
        {"暴击机率:", Percent(bonuses.at(PropType::Crit))},
        {"暴击伤害总值:", Format::Fixed(bonuses.at(PropType::CritHurt).Get(), 2) + "%"},
    };
}

/// Most rows show the bonus and then the most of it that has an effect.
std::vector<Row> ResourceRows() {
    using namespace Global;
    // The bonus shortens the search interval, so its useful maximum is the distance from the
    // round's base interval to MaxFindInterval. A base of 30 and a bound of 10 would give 20
    // seconds.
    const double longestCut = Util::BaseFindInterval(userModel->round) - Define::MaxFindInterval;
    std::string gold = fmt::format("{}%", goldMultiple.Get());
    // The maximum is appended only below UncappedGoldRound; from that round on the bonus stands
    // alone.
    if (userModel->round < Util::UncappedGoldRound)
        gold += fmt::format("/{}%", Define::MaxGoldMuiltiple);
    return {
        {"寻宝:",
         fmt::format("{}秒/{}秒", Format::Plain(treasureFindMultiple.Get()), Format::Plain(longestCut))},
        {"金币:", gold},
        {"掉落:", fmt::format("{}%", dropMultiple.Get())},
        {"额外强化次数:", fmt::format("{}/{}", enhanceTimes.Get() / 2, Define::MaxExtraEnhance)},
        {"额外广告次数:", fmt::format("{}/{}", extraAdNum.Get() / 2, Define::MaxExtraAdNum)},
        {"今日采矿量:", fmt::format("{}/{}", userModel->todayMinerDiamond, maxDailyDiamond.Get())},
        {"重置魔王CD时间:",
         fmt::format("{}%/{}%", bossSkillReflushTime.Get(), Define::MaxReflushBossSkillTime)},
    };
}

std::vector<Row> DefenceRows() {
    return {
        {"虚弱抵抗:", Percent(Global::defenceBossSkill.at(Define::BossSkillID::WeakSkill))},
        {"疲惫抵抗:", Percent(Global::defenceBossSkill.at(Define::BossSkillID::CritHurtDownSkill))},
    };
}

// The heading is indented by two spaces and the rows in AddPropItem by eight, which sets the rows
// off beneath it.
void AddDesc(const Node& container, std::string_view color, std::string_view text) {
    const auto heading = container.Instantiate("Prefabs/TeamInfo/Desc").As<Label>();
    heading.SetText(Markup::Color(color, fmt::format("  {}", text)));
}

void AddPropItem(const Node& container, const Row& row) {
    const Node item = container.Instantiate("Prefabs/TeamInfo/GroupPropItem");
    item.Find<Label>("Name").SetText(fmt::format("        {}", row.name));
    item.Find<Label>("Value").SetText(row.value);
}

} // namespace

void TeamInfo::Start() {
    BaseDialog::Start();
    const struct {
        std::string_view container, color, heading;
        std::vector<Row> rows;
    } sections[] = {
        {"Panel/LeaderContent", "#D2E650", "佣兵技能给主角加成:", PropRows(Global::leadProp)},
        {"Panel/GroupContent", "#4DE775", "佣兵技能给团队加成:", PropRows(Global::groupProp)},
        {"Panel/ResourceContent", "#EC4FC8", "资源加成:", ResourceRows()},
        {"Panel/DefenceContent", "#32A0FF", "技能抵抗加成:", DefenceRows()},
    };
    for (const auto& section : sections) {
        const Node container = Find(section.container);
        // The heading goes in before the rows, so that it comes first in the container.
        AddDesc(container, section.color, section.heading);
        for (const Row& row : section.rows)
            AddPropItem(container, row);
    }
}
