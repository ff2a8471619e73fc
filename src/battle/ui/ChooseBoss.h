#pragma once

#include "battle/ui/BossListItem.h"
#include "core/Interval.h"
#include "platform/ui/RecyclingList.h"
#include "widgets/BaseDialog.h"

/// Lists the bosses of any opened round for the player to pick from, and sells refreshes of their skills.
class ChooseBoss final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/ChangeBossDialog";

private:
    void Start() override;
    void OnHidden() override;
    void FixedUpdate(float deltaTime) override;

    void Reflush();
    void checkColdDown() const;
    void TurnPage(int32_t step);
    void AskToChallenge(int32_t bossID);
    void AskToExpand();

    void OpenConfirmDialog() const;
    void VideoPay();
    void AfterPaying(const Outcome& outcome);

    RecyclingList<BossListItem>* list = nullptr;
    Node confirmDialogGo;
    Button videoPayBtn;
    Interval timeDelta{1};
    int32_t chooseRound = 0;
};
