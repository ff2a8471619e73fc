#pragma once

#include "equipment/Equipment.h"

namespace DialogView {

/// Shows one item in full, with everything that can be done to it. From the bag it stands beside the item
/// that the chosen hero wears in its slot.
void OpenItemInfoDialog(ItemSerial serial, Define::ItemInfoEntryType entryType);
void CloseItemInfoDialog();

} // namespace DialogView
