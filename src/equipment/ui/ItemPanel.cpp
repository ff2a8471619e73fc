/*
 * Writes one item's details into a panel: name, icon, quality, level and enhancement, then rows
 * for its props, words and skills, and last the set text and recycling value. Fill sets the fixed
 * labels itself and leaves the rows to AddRows, which turns comparisons into orderings that AddRow
 * draws as arrows. Options in the shared user model decide on the arrows and on the base values in
 * brackets.
 */
#include "equipment/ui/ItemPanel.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "equipment/ItemActions.h"
#include "equipment/Suit.h"
#include "equipment/ui/ItemViews.h"
#include "heroes/ISkill.h"
#include "platform/Markup.h"

namespace {

using Define::PropType;

// Skill rows use the default ordering, which hides the arrow; any other shows it if the player has
// arrows on.
void AddRow(const Node& rows, const std::string& name, const std::string& text,
            std::weak_ordering comparison = std::weak_ordering::equivalent) {
    const Node row = rows.Instantiate("Prefabs/Equip/EquipDescText");
    row.Find<Label>("Name").SetText(name);
    row.Find<Label>("Text").SetText(text);
    const auto arrow = row.Find<Image>("Image");
    arrow.SetVisible(comparison != 0 && Global::userModel->isShowPropArrow);
    arrow.SetSprite(comparison > 0 ? "Texture/Common/PropUp" : "Texture/Common/PropDown");
}

std::string PropText(const Equipment& equip, PropType prop) {
    const char* unit = prop == PropType::Crit || prop == PropType::CritHurt ? "%" : "";
    std::string text = Util::ToChinaNumber(equip.Prop(prop)) + unit;
    // The bracket holds the value from `baseProps`, so a total of 120 over a base of 100 reads
    // 120(100). An unenhanced item has no bracket.
    if (Global::userModel->isShowEquipBaseProp && equip.enhanceLevel > 0)
        text += fmt::format("({}{})", Util::ToChinaNumber(ValueOrZero(equip.baseProps, prop)), unit);
    return text;
}

/// An item that is compared with itself gets no arrows.
void AddRows(const Node& rows, const Equipment& equip, const Equipment& compare) {
    for (const auto& [prop, value] : equip.props()) {
        // The rows follow this item's props alone: a prop that only the other item has gets no
        // row.
        if (value != 0)
            AddRow(rows, fmt::format("{}:", Define::itemAttrNameToString.at(prop)), PropText(equip, prop),
                   value <=> compare.Prop(prop));
    }
    for (const auto* words : {&equip.words2, &equip.shishiWord}) {
        for (const EquipmentWord& word : *words)
            AddRow(rows, WordSetting::ColoredName(*word), WordSetting::Colored(word->Level(), word->Desc()),
                   equip.WordValue(word->GetId()) <=> compare.WordValue(word->GetId()));
    }
    for (const SkillModelItem& skill : equip.skills)
        AddRow(rows, Markup::Color("#00DAFD", Define::SkillName(Define::SkillID{skill.id})),
               SkillOf(skill).SkillDesc(skill, Define::SkillBelongType::Equipment));
}

} // namespace

void ItemPanel::Fill(const Equipment& equip, const Equipment* compare) const {
    Find<Label>("Top/Name").SetName(equip.name);
    Find<ItemBaseView>("BaseInfo/Content/EquipImage").ReflushData(equip);
    const Node info = Find("BaseInfo/Content/Info");
    info.Find<Label>("Quality/Text")
        .SetText(Util::QualityColor(equip.qualityLevel,
                                    ValueOrZero(Define::QualityNameToString, equip.qualityLevel)));
    info.Find<Label>("Level/Text").SetText(std::to_string(equip.level));
    info.Find<Label>("Enhance/Text").SetText(fmt::format("{}/{}", equip.enhanceLevel, equip.EnhanceCap()));

    const Node rows = Find("PropInfo");
    rows.CleanAllChild();
    AddRows(rows, equip, compare ? *compare : equip);

    // An item without a set, or with one that the pool does not know, gives null here, which hides
    // the label and keeps Desc from being called.
    const auto suit = ValueOrZero(Global::suitPool, equip.suitID);
    const auto suitInfo = Find<Label>("SuitInfo");
    suitInfo.SetVisible(suit != nullptr);
    suitInfo.SetText(suit ? suit->Desc(ItemActions::WornSuitCount(equip)) : "");
    Find<Label>("Price").SetText(
        fmt::format("价值: {}强化石", Util::ToChinaNumber(Util::QueryRecycle(equip))));
}
