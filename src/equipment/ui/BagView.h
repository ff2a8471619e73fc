#pragma once

#include "equipment/ui/HeroEquipView.h"
#include "equipment/ui/ItemViews.h"
#include "platform/ui/RecyclingList.h"

/// The bag page: the party with the chosen hero's slots, the items in the bag, and the search's progress.
class BagView final : public View {
private:
    void Start() override;
    void OnShown() override;
    void Update(float deltaTime) override;

    void BindButtons();
    void OfferSortKeys();
    void ObserveChanges();
    void AskToExpand();
    void ReloadData() const;
    void ShowSearch();

    HeroEquipView* heroEquip = nullptr;
    RecyclingList<ItemWithNameView>* bagController = nullptr;
    RecyclingList<HeroBaseView>* heroController = nullptr;
    /// One action may send several notices, and a hidden page draws nothing, so the grids reload on a frame.
    bool isStale = true;

    Bar searchProcessImg;
    std::optional<int32_t> shownSearchTime;
};
