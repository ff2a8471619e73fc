#pragma once

#include "platform/ui/Node.h"

class Equipment;

/// One half of the item dialog, "Prefabs/Equip/ItemPanel": all that there is to say about an item.
struct ItemPanel : Node {
    /// With a `compare` item, arrows mark what is better or worse than on that one.
    void Fill(const Equipment& equip, const Equipment* compare) const;
};
