/*
 * Keeps a pool of cells that grows to the most entries in view at once and moves them to other
 * entries as the list scrolls. A slot with an index shows that entry; one without is spare.
 * Scrolling and reloading both end in ShowCellsInView, but only ReloadData binds a cell again
 * while it keeps its entry.
 */
#include "platform/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

void RecyclingListBase::Awake() {
    Root().On("viewChanged", [this] {
        if (!isReloading)
            ShowCellsInView();
    });
}

void RecyclingListBase::ReloadData(int count) {
    const auto scroll = Root().As<ScrollView>();
    if (count != entryCount) {
        const double position = scroll.ScrollPosition();
        // Changing the rows and the position can each signal viewChanged, and the flag keeps cells
        // from being placed at a halfway position.
        isReloading = true;
        entryCount = count;
        scroll.Set("rows", std::ceil(static_cast<double>(count) / Columns()));
        scroll.SetScrollPosition(position);
        isReloading = false;
    }
    // A cell keeps its entry where it can, so that a button that is being held stays under the finger.
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot].index && *slots[slot].index < count)
            BindCell(slot, *slots[slot].index);
    }
    ShowCellsInView();
}

void RecyclingListBase::ShowCellsInView() {
    const int columns = Columns();
    const double rowHeight = Root().GetNumber("rowHeight");
    const double top = std::max(0.0, Root().GetNumber("offset"));
    // With 2 columns, rows 100 high, an offset of 250 and a height of 300, first is 2 * 2 = 4 and
    // end is at most 6 * 2 = 12, so rows cut by an edge count.
    const int first = static_cast<int>(top / rowHeight) * columns;
    const int end =
        std::min(entryCount, static_cast<int>(std::ceil((top + Root().Height()) / rowHeight)) * columns);

    for (Slot& slot : slots) {
        if (slot.index && (*slot.index < first || *slot.index >= end))
            slot.index.reset();
    }
    const double cellWidth = Root().Width() / columns;
    for (int index = first; index < end; ++index) {
        const auto shown =
            std::find_if(slots.begin(), slots.end(), [&](const Slot& slot) { return slot.index == index; });
        const bool isNew = shown == slots.end();
        const size_t slot = isNew ? FreeSlot() : static_cast<size_t>(shown - slots.begin());
        const Node cell = slots[slot].node;
        const int row = index / columns;
        cell.Set("width", cellWidth);
        cell.SetPosition({index % columns * cellWidth, row * rowHeight});
        if (isNew) {
            slots[slot].index = index;
            cell.SetName("Cell_" + std::to_string(index));
            cell.SetVisible(true);
            BindCell(slot, index);
        }
    }
    for (const Slot& slot : slots) {
        if (!slot.index) {
            slot.node.SetName("Spare");
            slot.node.SetVisible(false);
        }
    }
}

size_t RecyclingListBase::FreeSlot() {
    const auto unused =
        std::find_if(slots.begin(), slots.end(), [](const Slot& slot) { return !slot.index; });
    if (unused != slots.end())
        return static_cast<size_t>(unused - slots.begin());
    // Slots and the cells of RecyclingList grow together here and share their indexes, so neither
    // may be reordered alone.
    slots.push_back({CreateCell(Root().As<ScrollView>().Content())});
    return slots.size() - 1;
}

// At least 1, because callers divide by it.
int RecyclingListBase::Columns() const {
    return std::max(1, static_cast<int>(Root().GetNumber("columns")));
}
