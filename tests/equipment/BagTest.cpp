/*
 * Exercises the bag from finding items to using them up: picking, searching, expanding,
 * decomposing and crafting. The tests put items in with Give, keep the serials it returns, and use
 * those to find the same items again after the bag has changed. Decomposing and crafting work in
 * two steps, first a selection and then the action on it, and several tests change the bag in
 * between to show that the action checks the items anew. Results are read from the bag, the
 * player's balances and the recorded toasts.
 */
#include "core/Dispatcher.h"
#include "core/Formulas.h"
#include "equipment/BagActions.h"
#include "equipment/Crafting.h"
#include "equipment/Items.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using Define::DropWay;
using Define::QualityType;
using Define::ResourceType;
using testing::ElementsAre;

class BagTest : public GameTest {
protected:
    // Starts from an empty list so that tests can compare exact sizes.
    BagTest() { Bag().equipmentList.clear(); }

    static ItemSerial GiveEnhanced(int32_t row, int32_t enhanceLevel) {
        Equipment equip = MakeItem(row);
        equip.level = 100;
        equip.enhanceLevel = enhanceLevel;
        return Give(equip);
    }

    // The recipe is copied out because the vector is local. The search result is used unchecked,
    // so the recipes must include one for the axe.
    static Crafting::Recipe AxeRecipe() {
        const std::vector<Crafting::Recipe> recipes = Crafting::Recipes();
        return *std::ranges::find_if(recipes,
                                     [](const auto& recipe) { return recipe.result.id == Rows::Axe; });
    }
};

TEST_F(BagTest, CountsWhatIsSpentAndKeepsAmountsOverARestart) {
    for (const ResourceType type : Define::ResourceTypes) {
        Bag().AddResource(type, 5'000'000'000);
        // Spending the type's own number gives each resource a different total, so counters that
        // were mixed up would show. The 5,000,000,000 given first does not fit in 32 bits.
        Bag().AddResource(type, -static_cast<int64_t>(type));
    }
    EXPECT_THAT((std::array{User().consumeQiangHuaShi2, User().consumeShuaXinQuan2,
                            User().consumeJiNengShangXianShi2, User().consumeJiNengZhuanHuanShi2}),
                ElementsAre("1", "2", "4", "5"));
    Restart();
    // Three of these were spent, and an amount equal to the balance still counts as enough.
    EXPECT_TRUE(Bag().ResIsEnough(ResourceType::GaiMingKa, 4'999'999'997));
    EXPECT_FALSE(Bag().ResIsEnough(ResourceType::GaiMingKa, 4'999'999'998));
}

TEST_F(BagTest, APickKeepsWhatIsWantedWhileThereIsRoom) {
    // Leaves a single free cell in a bag of 50.
    Bag().equipmentList.resize(49);
    User().settingQuality[QualityType::Normal] = false;
    int announced = 0;
    Listener listener;
    listener.RegisterObserver(Define::NoticeType::AddItem, [&] { ++announced; });

    // The normal sword is unwanted and becomes 31 stones, the ring takes the last cell, and the
    // good sword finds no room and becomes 62 stones, 93 in all.
    Bag().PickItem({MakeItem(Rows::Sword), MakeItem(Rows::Ring, QualityType::Good),
                    MakeItem(Rows::Sword, QualityType::Good)},
                   true);
    EXPECT_THAT(prompts->toasts,
                ElementsAre("自动分解[精钢阔剑]获得<color=red>31</color>强化石",
                            "获得了装备:<color=lime>精钢印戒</color>",
                            "自动分解[<color=lime>精钢阔剑</color>]获得<color=red>62</color>强化石"));
    EXPECT_EQ(Bag().equipmentList.size(), 50u);
    EXPECT_EQ(Stones(), 93);
    EXPECT_EQ(announced, 1);

    // The flag controls the toasts only: the sword still turns into 31 stones, without a message.
    Bag().PickItem({MakeItem(Rows::Sword)}, false);
    EXPECT_EQ(prompts->toasts.size(), 3u);
    EXPECT_EQ(Stones(), 124);
}

TEST_F(BagTest, SkillStonesRunOutForTheDayAndForEachWayApart) {
    const auto drops = [](DropWay way, ResourceType type) {
        int32_t total = 0;
        // Ten tries run well past the daily limit, so the total shows the limit itself.
        // FindJiNengItem also puts the stones in the bag, as the amounts below confirm.
        for (int tries = 0; tries < 10; ++tries)
            total += Bag().FindJiNengItem(way, type, 200'000);
        return total;
    };
    EXPECT_EQ(drops(DropWay::BossDead, ResourceType::JiNengShangXianShi), 3);
    EXPECT_EQ(drops(DropWay::Research, ResourceType::JiNengShangXianShi), 3);
    EXPECT_EQ(drops(DropWay::Research, ResourceType::JiNengZhuanHuanShi), 4);
    EXPECT_EQ(Bag().Amount(ResourceType::JiNengShangXianShi), 6);
    EXPECT_EQ(Bag().Amount(ResourceType::JiNengZhuanHuanShi), 4);
}

TEST_F(BagTest, EachSearchFindsOneThingAtItsOdds) {
    constexpr int Searches = 4000;
    User().round = 2;
    User().curRound = 1;
    // Each expansion adds 10 cells, so no find is turned away for lack of room.
    User().expandBagTimes = Searches;
    for (int search = 0; search < Searches; ++search)
        Bag().Research();

    EXPECT_EQ(std::ssize(prompts->toasts), Searches);
    // One search in a hundred gives a temple stone. Of the rest, 41% give enhancement stones and
    // 59% go on to a second split, 6% refresh tickets and 94% equipment, about 2196 items. The
    // margins leave room for chance.
    EXPECT_NEAR(User().TaiTanShi(), 40, 20);
    EXPECT_NEAR(Stones(), Searches * 0.99 * 0.41 * 54.5 * 2, 12'000);
    EXPECT_NEAR(Bag().Amount(ResourceType::ShuaXinQuan), Searches * 0.99 * 0.59 * 0.06 * 1.5, 50);
    EXPECT_NEAR(Bag().equipmentList.size(), Searches * 0.99 * 0.59 * 0.94, 120);
    // An earlier round is searched as if at its last boss.
    EXPECT_TRUE(std::ranges::all_of(Bag().equipmentList, [](const Equipment& e) { return e.level >= 204; }));
}

TEST_F(BagTest, TheSearchRunsOnTheStepAfterItsIntervalHasPassed) {
    Bag().UpdateResearch(Util::QueryFindInterval());
    // The first call brings the time exactly to the interval and this one carries it past, yet
    // only the next call searches. The time then restarts from zero and the excess is dropped.
    Bag().UpdateResearch(0.02f);
    EXPECT_TRUE(prompts->toasts.empty());
    Bag().UpdateResearch(0.02f);
    EXPECT_EQ(prompts->toasts.size(), 1u);
    EXPECT_EQ(Bag().findDeltaTime, 0);
}

TEST_F(BagTest, ExpansionsGrowDearerUpToAFlatPrice) {
    for (const auto& [times, cost] :
         {std::pair(0, 1000), {1, 1000}, {5, 14'000}, {14, 1'683'000}, {15, 2'000'000}, {900, 2'000'000}})
        EXPECT_EQ(Util::QueryExpandBagCost(times), cost);

    // Two expansions at 1000 each leave 1999, which is too little for the third.
    User().diamond2 = Decimal(3999);
    EXPECT_EQ(BagActions::Expand().message, "背包扩充成功");
    EXPECT_TRUE(BagActions::Expand());
    EXPECT_EQ(RefusalOf(BagActions::Expand()), "对不起,钻石不足");
    EXPECT_EQ(Util::GetBagGridCount(), 70);
    EXPECT_EQ(User().diamond2.Get(), 1999);
}

TEST_F(BagTest, DecomposeAllPaysForExactlyTheItemsThatItRemoves) {
    EXPECT_EQ(RefusalOf(BagActions::CanDecomposeAll()), "当前包裹中没有可分解的物品");
    Equipment huge = MakeItem(Rows::Sword, QualityType::ShiShi);
    huge.level = 1'000'000'000;
    std::vector<ItemSerial> items;
    for (int copy = 0; copy < 5; ++copy) {
        // Copies share a serial, so each takes a fresh one from a new item; otherwise the lookups
        // below could not tell them apart.
        huge.serial = Equipment().serial;
        items.push_back(Give(huge));
    }
    const ItemSerial otherQuality = Give(MakeItem(Rows::Sword));
    // An enhanced item is not spare, which leaves four of the five in the group.
    Bag().GetItem(items[0])->enhanceLevel = 1;
    const BagActions::SpareItems group = BagActions::CollectSpare(QualityType::ShiShi);
    EXPECT_EQ(group.stones, 4 * 3'500'000'350);

    // The bag changes after the group was collected: one item is locked, one is gone and a new one
    // has arrived. Only the two untouched ones may be removed and paid for, whatever group.stones
    // says.
    Bag().GetItem(items[1])->isLock = true;
    Bag().DeleteItem(items[2]);
    const ItemSerial lateFind = Give(MakeItem(Rows::Sword, QualityType::ShiShi));
    EXPECT_EQ(BagActions::DecomposeAll(group).message, "分解2件装备,获得强化石70亿");
    // Using the same group again finds none of its items and pays nothing.
    EXPECT_EQ(BagActions::DecomposeAll(group).message, "分解0件装备,获得强化石0");
    EXPECT_EQ(Stones(), 2 * 3'500'000'350);
    for (const ItemSerial kept : {items[0], items[1], otherQuality, lateFind})
        EXPECT_TRUE(Bag().HasItem(kept));
}

TEST_F(BagTest, CraftingPrefersAnUnenhancedCopyAndNeverTakesALockedOne) {
    const ItemSerial enhanced = GiveEnhanced(Rows::FlintAxe, 3);
    const ItemSerial plain = Give(MakeItem(Rows::FlintAxe));
    const ItemSerial spare = Give(MakeItem(Rows::FlintAxe));
    const ItemSerial dagger = Give(MakeItem(Rows::Dagger));
    Bag().GetItem(dagger)->isLock = true;
    EXPECT_FALSE(Crafting::CanCraft(AxeRecipe()));
    EXPECT_EQ(RefusalOf(Crafting::Craft(Crafting::Select(AxeRecipe()))), "没有找到合成材料哦");

    Bag().GetItem(dagger)->isLock = false;
    const Crafting::Selection selection = Crafting::Select(AxeRecipe());
    // The enhanced axe comes first in the bag but is passed over, and of the two plain ones the
    // earlier is taken.
    EXPECT_THAT(selection.items, ElementsAre(plain, dagger));
    EXPECT_EQ(selection.warning, "");
    EXPECT_TRUE(Crafting::Craft(selection));
    ASSERT_EQ(Bag().equipmentList.size(), 3u);
    EXPECT_TRUE(Bag().HasItem(enhanced) && Bag().HasItem(spare));
    EXPECT_EQ(Bag().equipmentList.back().id, Rows::Axe);
    // The result is a finished item with rolled props, not a bare table row.
    EXPECT_FALSE(Bag().equipmentList.back().baseProps.empty());
}

TEST_F(BagTest, EnhancedMaterialsAreRefundedInDiamondsOnce) {
    GiveEnhanced(Rows::Dagger, 9);
    const ItemSerial dagger = GiveEnhanced(Rows::Dagger, 5);
    GiveEnhanced(Rows::FlintAxe, 3);
    const Decimal before = User().diamond2.Get();
    const Crafting::Selection selection = Crafting::Select(AxeRecipe());
    // The dagger at 5 is chosen over the one at 9, although the latter was added first.
    EXPECT_EQ(
        selection.warning,
        "[燧石斧]: 强化3\n[青铜匕首]: 强化5\n\n本次合成将删除以上强化物品(返还钻石6300),是否确认继续合成?");

    // With a chosen dagger missing, the craft is refused and takes nothing. Putting the same item
    // back makes the old selection valid again.
    const Equipment away = *Bag().DeleteItem(dagger);
    EXPECT_FALSE(Crafting::Craft(selection));
    Give(away);
    EXPECT_TRUE(Crafting::Craft(selection));
    // The materials are used up by now, so the refund cannot be collected twice.
    EXPECT_FALSE(Crafting::Craft(selection));
    EXPECT_EQ(User().diamond2.Get() - before, 6300);
    EXPECT_EQ(Bag().equipmentList.size(), 2u);
}

} // namespace
