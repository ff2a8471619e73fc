/*
 * Drives equipping, enhancing, smelting, decomposing and set effects through ItemActions and
 * checks bag, hero totals and stones along the way. The fixture starts from an empty bag, and
 * items go through Give into the bag before Wear puts them on the lead. The last test plays random
 * moves and keeps a second account of them: each move updates worth and paid by its own reckoning,
 * and CheckBooks then compares these with the real bag, heroes and stones.
 */
#include "equipment/ItemActions.h"

#include "core/Dispatcher.h"
#include "core/Random.h"
#include "equipment/BagActions.h"
#include "equipment/Crafting.h"
#include "equipment/Items.h"
#include "equipment/Suit.h"
#include "heroes/HeroActions.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using Define::NoticeType;
using Define::PropType;
using Define::QualityType;
using testing::ElementsAre;
using testing::Pair;

class ItemActionsTest : public GameTest {
protected:
    ItemActionsTest() { Bag().equipmentList.clear(); }

    static ItemSerial Wear(const Equipment& equip) {
        EXPECT_TRUE(ItemActions::Equip(Lead().id, Give(equip)));
        return equip.serial;
    }

    static Hero& AddHero() {
        Hero& hero = Party().heroList.emplace_back(Hero::NewHero());
        hero.Recalculate();
        return hero;
    }
};

TEST_F(ItemActionsTest, ASwapIsFinishedBeforeItIsAnnounced) {
    const BigInt bare = Lead().attack();
    const ItemSerial old = Wear(MakeItem(Rows::Dagger));
    const ItemSerial sword = Give(MakeItem(Rows::Sword));
    std::vector<std::pair<NoticeType, ItemSerial>> heard;
    Listener listener;
    for (const NoticeType type : {NoticeType::EquipItem, NoticeType::UnEquipItem}) {
        listener.RegisterObserver(type, [&](const Notification& notice) {
            heard.emplace_back(notice.Type, notice.Msg<Equipment>().serial);
            // Runs inside both notices, so by the first of them the old weapon must already be in
            // the bag and the new one on the hero.
            EXPECT_TRUE(Bag().HasItem(old) && ItemActions::IsWorn(sword) && !Bag().HasItem(sword));
        });
    }
    EXPECT_TRUE(ItemActions::Equip(Lead().id, sword));
    // The observer has to go before the later UnEquip, as its check that the sword is worn would
    // fail there.
    listener.RemoveNotifications();
    EXPECT_THAT(heard, ElementsAre(Pair(NoticeType::UnEquipItem, old), Pair(NoticeType::EquipItem, sword)));
    EXPECT_EQ(Lead().attack(), bare + ItemActions::Find(sword)->Prop(PropType::Attack).ToBigInt());

    EXPECT_EQ(RefusalOf(ItemActions::Equip(Lead().id, sword)), "对不起,没有找到这件装备~");
    EXPECT_EQ(RefusalOf(ItemActions::UnEquip(old)), "对不起,角色身上没有这件装备哦");
    EXPECT_TRUE(ItemActions::UnEquip(sword));
    EXPECT_EQ(Lead().attack(), bare);
}

TEST_F(ItemActionsTest, AnEpicItemsSkillCountsForTheTeamOnlyWhileItIsWorn) {
    Equipment epic = MakeItem(Rows::Ring, QualityType::ShiShi);
    // Replaces whatever was rolled with one known skill, so the change in the mate's attack can be
    // put down to it.
    epic.skills = {{.id = static_cast<int32_t>(Define::SkillID::GroupHurtUP), .level = 4, .maxLevel = 4}};
    const Hero& mate = AddHero();
    const BigInt bare = mate.attack();

    Wear(epic);
    EXPECT_GT(mate.attack(), bare);
    Wear(MakeItem(Rows::Ring));
    EXPECT_EQ(mate.attack(), bare);

    EXPECT_TRUE(ItemActions::Equip(Lead().id, epic.serial));
    EXPECT_EQ(ItemActions::Decompose(epic.serial).message,
              "分解[<color=#FF69B4>精钢印戒</color>]获得<color=red>245</color>强化石");
    EXPECT_EQ(mate.attack(), bare);
    EXPECT_EQ(ItemActions::Find(epic.serial), nullptr);
    EXPECT_FALSE(ItemActions::Decompose(epic.serial));
    EXPECT_EQ(Stones(), 245);
}

TEST_F(ItemActionsTest, EnhancingCostsStonesUpToTheCapAndALockOnlyStopsDecomposing) {
    const ItemSerial sword = Wear(MakeItem(Rows::Sword));
    EXPECT_TRUE(ItemActions::ToggleLock(sword));
    EXPECT_EQ(RefusalOf(ItemActions::Decompose(sword)), "该物品已经被锁定,无法分解");

    // One stone short of the first level's price of 155.
    Bag().AddResource(Define::ResourceType::QiangHuaShi, 154);
    EXPECT_EQ(RefusalOf(ItemActions::Enhance(sword)), "强化石不足");
    Bag().AddResource(Define::ResourceType::QiangHuaShi, 1'000'000 - 154);
    for (int level = 1; level <= 25; ++level) {
        const BigInt before = Lead().attack();
        EXPECT_TRUE(ItemActions::Enhance(sword));
        EXPECT_GT(Lead().attack(), before);
    }
    EXPECT_EQ(RefusalOf(ItemActions::Enhance(sword)), "此装备已经达到最大强化等级");
    // Level n costs 155 * n stones, and 1 + 2 + ... + 25 = 325, so the whole climb takes 50,375.
    EXPECT_EQ(Stones(), 1'000'000 - 155 * 325);
}

TEST_F(ItemActionsTest, SmeltingChangesOnlyTheBasePropsAndTheWearerFollows) {
    const Equipment before = MakeItem(Rows::Sword, QualityType::ShiShi);
    const ItemSerial sword = Wear(before);
    const BigInt attack = Lead().attack();
    User().diamond2 = Decimal(1999);
    EXPECT_TRUE(ItemActions::RongLian(sword));
    EXPECT_EQ(RefusalOf(ItemActions::RongLian(sword)), "钻石不足哦");
    EXPECT_NE(Lead().attack(), attack);

    Equipment after = *ItemActions::Find(sword);
    // after is a copy, so undoing the two expected changes here leaves the real item alone and
    // lets the JSON show any other difference.
    after.baseProps = before.baseProps;
    after.equipToHero = 0;
    EXPECT_EQ(ToJson(after), ToJson(before));
}

TEST_F(ItemActionsTest, ASetGivesMoreWithEachPiece) {
    const Suit::IEquipmentSuit& lava = *Global::suitPool.at(101);
    Hero hero;
    // Two pieces add 10% rounded down, 1005 to 1105, and a third adds 20 to CritHurt.
    for (const auto& [pieces, attack, critHurt, skills] :
         {std::tuple(4, 1105, 220, 1u), {3, 1105, 220, 0u}, {2, 1105, 200, 0u}, {1, 1005, 200, 0u}}) {
        // Only the props are reset on each pass. The skill gained with four pieces stays on the
        // hero, so the pass with three proves that Prop takes it away again.
        hero.totalProp2 = {{PropType::Attack, 1005}, {PropType::CritHurt, 200}};
        lava.Prop(hero, pieces);
        EXPECT_THAT(hero.totalProp2,
                    ElementsAre(Pair(PropType::Attack, attack), Pair(PropType::CritHurt, critHurt)));
        EXPECT_EQ(hero.equipSkills.size(), skills);
    }
    EXPECT_THAT(lava.Desc(2),
                testing::StartsWith("<color=red>熔岩套装</color>:\n<color=lime>(2/4)基础伤害提升10%</color>\n"
                                    "<color=#C8C8C8>(3/4)"));
}

TEST_F(ItemActionsTest, AFullSetTriggersAboutOnceInTenSecondsAndRestartsItsEffect) {
    const auto fight = [](int seconds, const auto& afterTick) {
        for (int tick = 0; tick < seconds * 4; ++tick) {
            Lead().equipSkills.begin()->second->Update(0.25f);
            afterTick();
        }
    };
    for (int32_t piece = 0; piece < 4; ++piece)
        Wear(MakeItem(Rows::LavaSet + piece));
    size_t burns = 0;
    // erase gives 1 when the debuff was there and clears it, so each trigger counts once; one in
    // ten seconds makes about 200 in 2000.
    fight(2000, [&] { burns += CurrentBoss().bossDebufs.erase(10001); });
    EXPECT_NEAR(burns, 200, 40);

    for (int32_t piece = 0; piece < 4; ++piece)
        Wear(MakeItem(Rows::FurySet + piece));
    ASSERT_EQ(Lead().equipSkills.size(), 1u);
    EXPECT_EQ(ItemActions::WornSuitCount(Lead().equipments.begin()->second), 4);
    EXPECT_EQ(ItemActions::WornSuitCount(Bag().equipmentList.front()), 0);
    fight(200, [] {});
    // Some twenty triggers fit into 200 seconds, yet one buff of 2.5 times the attack is left, so
    // they do not add up.
    EXPECT_EQ(Lead().heroBuffs.size(), 1u);
    EXPECT_EQ(Lead().buffProp[PropType::Attack], Lead().attack() * 25 / 10);
}

/// Keeps books of its own on which items should exist and what has been paid for the others.
class ItemLedgerTest : public ItemActionsTest {
protected:
    template <class List>
    static const auto& AnyOf(const List& list) {
        return list[Util::RandomIndex(list)];
    }

    void Find() {
        const Crafting::Recipe& recipe = recipes[Util::RandomRange(0, 3)];
        const int32_t row =
            Util::HundredRand() < 20 ? Rows::FurySet + Util::RandomRange(0, 4) : AnyOf(recipe.materials).id;
        Note(*Bag().GetItem(Give(MakeItem(row, AnyOf(Define::QualityTypes)))));
    }

    void Note(const Equipment& equip) {
        everSeen.push_back(equip.serial);
        // The value is fixed on entry, which holds because no move enhances or refines an item.
        worth[equip.serial] = Util::QueryRecycle(equip);
    }

    /// Now and then one that is long gone.
    ItemSerial AnyItem() const {
        if (worth.empty() || Util::HundredRand() < 10)
            return AnyOf(everSeen);
        return std::next(worth.begin(), Util::RandomIndex(worth))->first;
    }

    // The serial must still be in worth, because an empty node from extract has no mapped value.
    void Pay(ItemSerial serial) { paid += worth.extract(serial).mapped(); }

    void DecomposeAll() {
        // The group was collected some moves ago, as it is while a question waits.
        for (const ItemSerial serial : group.items) {
            // Items worn, locked or gone since then pay nothing. This has to be worked out before
            // the call, which removes the rest from the bag.
            if (const Equipment* equip = Bag().GetItem(serial); equip && !equip->isLock)
                Pay(serial);
        }
        EXPECT_TRUE(BagActions::DecomposeAll(group));
        group = BagActions::CollectSpare(AnyOf(Define::QualityTypes));
    }

    void Craft() {
        // The selection dates from the previous Craft, so its materials may be worn or gone by now
        // and the attempt may be refused.
        if (Crafting::Craft(selection)) {
            ++crafts;
            for (const ItemSerial serial : selection.items)
                EXPECT_EQ(worth.erase(serial), 1u);
            Note(Bag().equipmentList.back());
        }
        selection = Crafting::Select(recipes[Util::RandomRange(0, 3)]);
    }

    void FireAndHire() {
        // A copy, since the equipments are still read after Fire has removed the hero.
        const Hero hero = AnyOf(Party().heroList);
        if (!HeroActions::Fire(hero.id))
            return;
        // Worn items leave with the hero and earn no stones, so worth shrinks while paid stays.
        for (const auto& [slot, equip] : hero.equipments)
            fired += worth.erase(equip.serial);
        AddHero();
    }

    void Move() {
        // A draw from 73 to 84 tries to decompose; when that is refused, the chain falls through
        // to Craft.
        const int32_t draw = Util::HundredRand();
        const ItemSerial item = AnyItem();
        if (draw < 30)
            Find();
        else if (draw < 55)
            (void)ItemActions::Equip(AnyOf(Party().heroList).id, item);
        else if (draw < 70)
            (void)ItemActions::UnEquip(item);
        else if (draw < 73)
            (void)ItemActions::ToggleLock(item);
        else if (draw < 85 && ItemActions::Decompose(item))
            Pay(item);
        else if (draw < 95)
            Craft();
        else if (draw < 98)
            DecomposeAll();
        else
            FireAndHire();
    }

    void CheckBooks() const {
        // A multiset keeps a serial that is held twice, which makes it longer than the keys of
        // worth and fails the comparison.
        std::multiset<ItemSerial> held;
        for (const Equipment& equip : Bag().equipmentList) {
            held.insert(equip.serial);
            ASSERT_EQ(equip.equipToHero, 0);
        }
        for (const Hero& hero : Party().heroList) {
            for (const auto& [slot, equip] : hero.equipments) {
                held.insert(equip.serial);
                ASSERT_TRUE(equip.equipToHero == hero.id && equip.type == slot);
            }
        }
        ASSERT_TRUE(std::ranges::equal(held, worth, {}, {}, [](const auto& entry) { return entry.first; }));
        ASSERT_EQ(Stones(), paid);

        // Rebuilds the real party from scratch and compares it with the copy, which has the totals
        // as the moves left them step by step.
        const HeroModel asPlayed = Party();
        Party().RebuildBonuses();
        for (const Hero& hero : asPlayed.heroList)
            ASSERT_EQ(hero.totalProp2, Party().GetHero(hero.id)->totalProp2);
    }

    const std::vector<Crafting::Recipe> recipes = Crafting::Recipes();
    std::map<ItemSerial, int64_t> worth;
    std::vector<ItemSerial> everSeen;
    int64_t paid = 0;
    size_t crafts = 0;
    // Counts the items lost with dismissed heroes, not the heroes.
    size_t fired = 0;
    BagActions::SpareItems group;
    Crafting::Selection selection;
};

TEST_F(ItemLedgerTest, RandomPlayNeitherDuplicatesNorLosesAnItem) {
    Util::SetSeed(20260105);
    for (int hero = 0; hero < 3; ++hero)
        AddHero();
    // AnyItem falls back on everSeen, which must not be empty at the first move.
    Find();
    for (int move = 0; move < 3000; ++move) {
        Move();
        // A failed ASSERT in CheckBooks leaves only that method; this wrapper makes it end the
        // test at the move that broke the books.
        ASSERT_NO_FATAL_FAILURE(CheckBooks()) << "move " << move;
    }
    EXPECT_GT(crafts, 20u);
    EXPECT_GT(fired, 20u);
    EXPECT_GT(paid, 0);
}

} // namespace
