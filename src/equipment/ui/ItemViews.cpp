/*
 * Draws items as icons, as list cells and as a hero's worn set. ShowWornItems spawns a cell in the
 * slot of a worn item; the cell's SetData fills its icon through ReflushData, hooks up the tap,
 * writes the name and ends in ShowMarks. The views keep no copy of the item, so a change to it
 * shows only after they are filled again. Display options are read from the shared user model
 * during the fill.
 */
#include "equipment/ui/ItemViews.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/Sprites.h"
#include "core/UserModel.h"
#include "equipment/ui/ItemInfoDialog.h"
#include "platform/Markup.h"
#include "platform/ui/Stage.h"

#include <fmt/core.h>

namespace {

// An item at +3 gets a glow of size 30.
constexpr double GlowPerLevel = 10;

std::string_view GlowOf(Define::QualityType quality) {
    switch (quality) {
    case Define::QualityType::ShiShi: return "Materials/DistortionBlue";
    case Define::QualityType::Suit: return "Materials/DistortionRed";
    default: return "Materials/DistortionGreen";
    }
}

} // namespace

void ItemBaseView::ReflushData(const Equipment& equip) const {
    // An item in a save may be of a row that the game data no longer has.
    const std::string picture = "Texture/Game/Item/" + Util::GetEquipmentPath(equip);
    Find<Image>("ItemImg").SetSprite(Image::HasSprite(picture) ? picture : "");
    Find("ItemImg/Lock").SetVisible(equip.isLock);
    Set("quality", static_cast<double>(equip.qualityLevel));

    const bool isEnhanced = equip.enhanceLevel > 0;
    Find<Label>("Enhance").SetText(isEnhanced ? fmt::format(" +{}", equip.enhanceLevel) : "");
    const auto effect = Find<Image>("Effect/EquipEnhanceEffect");
    effect.SetVisible(isEnhanced);
    effect.SetSprite(isEnhanced ? GlowOf(equip.qualityLevel) : "");
    effect.Set("size", GlowPerLevel * equip.enhanceLevel);
}

void ItemWithNameView::SetData(const Equipment& equip, Define::ItemInfoEntryType entryType) const {
    const auto baseView = Find<ItemBaseView>("Image");
    baseView.ReflushData(equip);
    // The tap comes after this call has returned, so it captures the serial and not the reference
    // to the item, which may be gone by then.
    baseView.OnClick([serial = equip.serial, entryType] {
        if (entryType != Define::ItemInfoEntryType::None)
            DialogView::OpenItemInfoDialog(serial, entryType);
    });
    const std::string name = Markup::Shortened(equip.name, Markup::LineCharacters);
    Find<Label>("Name/Text").SetText(Util::QualityColor(equip.qualityLevel, name));
    Find("Image/Order").SetVisible(Global::userModel->isShowEquipOrder && equip.order != 0);
    Find<Label>("Image/Order/Text").SetText(std::to_string(equip.order));
    ShowMarks(equip);
}

void ItemWithNameView::ShowMarks(const Equipment& equip) const {
    const Node wordContainer = Find("Image/Word");
    const Node skillContainer = Find("Image/Skill");
    // Clearing comes before the option is read, so that a refill with marks turned off also
    // removes the earlier ones.
    wordContainer.CleanAllChild();
    skillContainer.CleanAllChild();
    if (!Global::userModel->isShowEquipWidget)
        return;
    for (const EquipmentWord& word : equip.words2) {
        const auto color = WordSetting::wordColor2.find(word->Level());
        // A star needs both a level above Normal and a color in `wordColor2`; other words leave no
        // mark.
        if (word->Level() > Define::WordQualify::Normal && color != WordSetting::wordColor2.end())
            wordContainer.Instantiate("Prefabs/Equip/EquipWordStar").Set("tint", std::string(color->second));
    }
    for (const SkillModelItem& skill : equip.skills)
        skillContainer.Instantiate("Prefabs/Equip/EquipSkilImg")
            .As<Image>()
            .SetSprite(Util::SkillIconPath(skill.id));
}

void ShowWornItems(const Node& equips, const std::map<Define::EquipmentType, Equipment>& worn,
                   Define::ItemInfoEntryType entryType) {
    // Runs over the slot types and not over `worn`, so that a slot whose item was taken off is
    // emptied too.
    for (const Define::EquipmentType type : Define::EquipmentTypes) {
        const Node slot = equips.Find(fmt::format("Slot_{}", static_cast<int>(type)));
        slot.CleanAllChild();
        if (const auto item = worn.find(type); item != worn.end())
            Spawn<ItemWithNameView>(slot).SetData(item->second, entryType);
    }
}
