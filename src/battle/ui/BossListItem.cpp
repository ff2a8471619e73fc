/*
 * Fills one row of the boss list from a freshly built boss, reusing the icons and drop chips of
 * earlier calls.
 */
#include "battle/ui/BossListItem.h"

#include "battle/BossModel.h"
#include "core/Format.h"
#include "core/Global.h"
#include "equipment/Equipment.h"

void BossListItem::Show(int32_t round, int32_t bossID, const Node& tooltip,
                        std::function<void()> onChallenge) {
    BossModel& model = *Global::bossModel;
    const bool isOpen = model.IsOpen(round, bossID);
    Root().Set("isOpen", isOpen);
    if (!isOpen)
        return;

    const Boss boss = model.NewBoss(bossID, round);
    ShowBossPicture(Find<Image>("Left/Image"), boss);
    Find<Label>("Content/Name").SetText(boss.name);
    Find<Label>("Content/Level/Text").SetText(std::to_string(boss.level));
    Find<Label>("Content/HP/Text").SetText(Util::ToChinaNumber(Util::QueryBossHP(boss.level, round, bossID)));
    // Built on the first call for an open boss and kept, which is why a different tooltip in a
    // later call would have no effect.
    if (!skillIcons)
        skillIcons.emplace(Find("Content/Level/Skill"), tooltip);
    skillIcons->Show(boss.bossSkills);
    ShowDrops(bossID);
    Find<Button>("Right/ChallengeBtn").OnClick(std::move(onChallenge));
}

void BossListItem::ShowDrops(int32_t bossID) {
    const auto scroll = Find<ScrollView>("Content/Scroll");
    const Node chips = scroll.Content();
    const std::vector<Equipment> drops = BossModel::ListedDrops(bossID);
    // The labels only grow in number. After five drops, a boss with three reuses the first three
    // and hides the other two.
    while (dropLabels.size() < drops.size())
        dropLabels.push_back(chips.Instantiate("Prefabs/BossDropItem").As<Label>());
    for (size_t index = 0; index < dropLabels.size(); ++index) {
        dropLabels[index].SetVisible(index < drops.size());
        if (index < drops.size())
            dropLabels[index].SetText(drops[index].name);
    }
    // A row that was scrolled for an earlier boss would otherwise open in the middle of the new
    // drops.
    scroll.SetScrollPosition(0);
}

void ShowBossPicture(const Image& image, const Boss& boss) {
    const std::string path = "Texture/Game/Boss/" + boss.imgName;
    // An empty path stands in for a missing picture, so that the previous boss's image does not
    // stay.
    image.SetSprite(Image::HasSprite(path) ? path : "");
}
