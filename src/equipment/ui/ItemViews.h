#pragma once

#include "equipment/Equipment.h"
#include "platform/ui/Component.h"

/// An item's icon, "Prefabs/Equip/ItemBase": its picture, its lock, its enhancement and the glow of that.
struct ItemBaseView : Button {
    void ReflushData(const Equipment& equip) const;
};

/// The cell that every list of items uses: the icon with the item's name and marks.
class ItemWithNameView final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/Equip/EquipmentItem";

    /// A tap opens the item dialog, unless `entryType` is None.
    void SetData(const Equipment& equip,
                 Define::ItemInfoEntryType entryType = Define::ItemInfoEntryType::None) const;

private:
    void ShowMarks(const Equipment& equip) const;
};

/// Fills a copy of "Prefabs/Equip/Slots" with what a hero wears.
void ShowWornItems(const Node& equips, const std::map<Define::EquipmentType, Equipment>& worn,
                   Define::ItemInfoEntryType entryType);
