#pragma once

#include "platform/ui/Stage.h"

#include <optional>

/// Fills a RecyclingList control with only the cells in view, and reuses them as it scrolls. The template
/// gives `columns` and `rowHeight`; a cell is as wide as its column and is named "Cell_<index>".
class RecyclingListBase : public Component {
public:
    /// Shows `count` entries and binds every cell in view afresh, keeping the relative scroll position.
    void ReloadData(int count);

protected:
    void Awake() override;

    virtual Node CreateCell(const Node& content) = 0;
    virtual void BindCell(size_t cell, int index) = 0;

private:
    struct Slot {
        Node node;
        std::optional<int> index;
    };

    void ShowCellsInView();
    size_t FreeSlot();
    int Columns() const;

    std::vector<Slot> slots;
    int entryCount = 0;
    bool isReloading = false;
};

/// A recycling list whose cells are components of type `Cell`, made from `Cell::Template`.
///
///     list = &Attach<RecyclingList<HeroView>>(Find("List"), [](HeroView& row, int index) { row.SetData(...);
///     }); list->ReloadData(count);
template <class Cell>
class RecyclingList final : public RecyclingListBase {
public:
    using Binder = std::function<void(Cell& cell, int index)>;

    explicit RecyclingList(Binder binder) : bind(std::move(binder)) {}

private:
    Node CreateCell(const Node& content) override {
        return cells.emplace_back(&Spawn<Cell>(content))->Root();
    }
    void BindCell(size_t cell, int index) override { bind(*cells[cell], index); }

    Binder bind;
    std::vector<Cell*> cells;
};
