#pragma once

#include "core/Interval.h"
#include "widgets/View.h"

#include <vector>

class RecyclingListBase;

/// The recruit page: the waiting heroes who pass the filters, and the two ways of getting new ones.
class RecruitView final : public View {
private:
    void Start() override;
    void OnShown() override;
    void FixedUpdate(float deltaTime) override;

    void Tick();
    void OnPaidRefresh();
    void ShowMultipliers();
    void ReloadRecuritTimesInfo();
    void ShowNewRecruits();
    void Reflush();

    RecyclingListBase* recruitHeroList = nullptr;
    std::vector<int32_t> shownRecruits;
    Button flushBtn;
    int32_t btnColdown = 0; // ticks
    Interval ticks{1};
};
