/*
 * Plays the bag tab and its dialogs through taps on UI paths, and checks the shown texts, the
 * toasts and the models behind them. OpenBag takes a function that prepares the models before the
 * tab is opened, and MakeRichBag serves several tests as that function. Two tests also change
 * Items() directly while a dialog is open, to see that the dialog copes with it. Confirm answers
 * the question that some actions raise before they take effect.
 */
#include "core/Dispatcher.h"
#include "core/Format.h"
#include "equipment/BagModel.h"
#include "equipment/Crafting.h"
#include "equipment/ItemActions.h"
#include "equipment/Items.h"
#include "heroes/HeroModel.h"
#include "support/LateGame.h"
#include "support/ui/GameScreenTest.h"

#include <gmock/gmock.h>

namespace {

using Define::EquipmentType;
using testing::ElementsAre;
using testing::StartsWith;

class BagViewTest : public GameScreenTest {
protected:
    // Both helpers give the live lists, so a write changes the game at once, and a reference to an
    // element may not outlive an insertion or removal.
    static std::vector<Equipment>& Items() { return Global::bagModel->equipmentList; }
    static std::vector<Hero>& Heroes() { return Global::heroModel->heroList; }

    /// A late game whose first bag item is an epic weapon with every row that an item can have.
    static void MakeRichBag() {
        MakeLateGame();
        Equipment weapon = Heroes()[0].equipments.at(EquipmentType::Weapon);
        // The copy needs a serial of its own, because the original stays on the hero and items are
        // found by serial.
        weapon.serial = Equipment().serial;
        weapon.equipToHero = 0;
        weapon.isLock = false;
        weapon.enhanceLevel = 3;
        weapon.order = 12;
        // Rolls again until every kind of row is full enough: at least 4 words, 3 entries in
        // shishiWord and 3 skills.
        while (weapon.words2.size() < 4 || weapon.shishiWord.size() < 3 || weapon.skills.size() < 3) {
            weapon.skills.clear();
            weapon.maxEnhanceLevel = 35; // each smith's word raises it
            weapon.InitWords();
            weapon.InitShiShiWord();
            weapon.InitSkills();
        }
        // In front, so that the weapon is Items()[0] and appears in Cell_0.
        Items().insert(Items().begin(), weapon);
        User().isShowEquipWidget = User().isShowEquipOrder = User().isShowEquipBaseProp = true;
    }

    void OpenBag(const std::function<void()>& prepare = {}) {
        StartFromSave(prepare);
        OpenTab("Bag");
    }
    void OpenItem(int index) {
        ui->Tap(page + "Controller/Viewport/Content/Cell_" + std::to_string(index) + "/Image");
    }

    const std::string page = "UI/Layout/TabContent/BagTab/";
    const std::string weaponSlot = page + "Top/HeroEquip/Content/Equips/Slot_1/EquipmentItem";
    const std::string attack = page + "Top/HeroEquip/Content/SmallHeroInfo/Info/Attack";
    // Main shows the tapped item; its sibling Compare shows the one worn in the same slot.
    const std::string item = "UI/Dialog/ItemInfoDialog/Panel/Main/";
};

TEST_F(BagViewTest, TheStarterWeaponGoesOnAndComesOff) {
    OpenBag();
    OpenItem(0);
    EXPECT_FALSE(ui->IsShown("UI/Dialog/ItemInfoDialog/Panel/Compare"));
    EXPECT_FALSE(ui->IsShown(item + "Bottom/RongLian"));
    Shot("item-starter");
    ui->Tap(item + "BaseInfo/Content/Buttons/Enhance");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"强化石不足"});

    ui->Tap(item + "Bottom/Equip");
    EXPECT_EQ(ui->Text(page + "Package/Ops/Middle/ItemCount"), "0/50");
    EXPECT_THAT(ui->Text(attack), StartsWith("伤害:"));
    Shot("bag-empty");
    ui->Tap(page + "Package/Ops/Right/SellAll");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"当前包裹中没有可分解的物品"});

    ui->Tap(weaponSlot + "/Image");
    // The button keeps its path for a worn item, but its label and effect turn to taking off.
    EXPECT_EQ(ui->Text(item + "Bottom/Equip"), "卸下");
    ui->Tap(item + "Bottom/Equip");
    EXPECT_FALSE(ui->IsShown(weaponSlot));
    EXPECT_EQ(ui->Text(page + "Package/Ops/Middle/ItemCount"), "1/50");
    EXPECT_THAT(ui->Text(attack), StartsWith("伤害:"));
}

TEST_F(BagViewTest, DecomposingAWornItemTakesItOffAndTheCardTellsTheNewDamage) {
    OpenBag();
    OpenItem(0);
    ui->Tap(item + "Bottom/Equip");
    // Leaving the tab and coming back redraws the hero card, which drops the label that an
    // equipment change puts before the number.
    OpenTab("Fight");
    OpenTab("Bag");
    // bare is the number without a label; the weapon is still worn here.
    const std::string bare = Util::ToChinaNumber(Global::heroModel->GetLead().attack());
    EXPECT_EQ(ui->Text(attack), bare) << "a redraw shows the number alone";

    ui->Tap(weaponSlot + "/Image");
    ui->Tap(item + "Bottom/Sell");
    EXPECT_FALSE(ui->IsShown(weaponSlot));
    EXPECT_TRUE(Global::heroModel->GetLead().equipments.empty());
    // The item was decomposed straight from the hero, so the bag stays empty.
    EXPECT_EQ(ui->Text(page + "Package/Ops/Middle/ItemCount"), "0/50");
    EXPECT_EQ(ui->Text(attack), "伤害:" + Util::ToChinaNumber(Global::heroModel->GetLead().attack()));
    EXPECT_NE(ui->Text(attack), "伤害:" + bare);
}

TEST_F(BagViewTest, AnItemIsComparedWithAndGoesToTheChosenHero) {
    OpenBag(MakeRichBag);
    Shot("bag");
    const ItemSerial epic = Items()[0].serial;
    OpenItem(0);
    Shot("item-compare");
    ui->Tap("UI/Dialog/ItemInfoDialog/Mask");

    ui->Tap(page + "Top/Controller/Viewport/Content/Cell_1");
    // A copy, because the equipping below replaces the hero's weapon.
    const Equipment worn = Heroes()[1].equipments.at(EquipmentType::Weapon);
    OpenItem(0);
    EXPECT_EQ(ui->Text("UI/Dialog/ItemInfoDialog/Panel/Compare/Top/Name"), worn.name);
    ui->Tap(item + "Bottom/Equip");
    EXPECT_EQ(Heroes()[1].equipments.at(EquipmentType::Weapon).serial, epic);
    EXPECT_TRUE(Global::bagModel->HasItem(worn.serial));
}

TEST_F(BagViewTest, TheDialogKeepsItsItemWhenTheGridReusesTheCell) {
    OpenBag(MakeRichBag);
    const ItemSerial epic = Items()[0].serial;
    OpenItem(0);
    // Cell_0 now belongs to the former last item, while the open dialog must go on working on the
    // epic: its level rises from 3 to 4.
    std::reverse(Items().begin(), Items().end());
    Dispatcher::Instance().BroadEvent(Define::NoticeType::PackageFlush);
    ui->Tap(item + "BaseInfo/Content/Buttons/Enhance");
    EXPECT_THAT(ui->Text(item + "BaseInfo/Content/Info/Enhance/Text"), StartsWith("4/"));

    ui->Tap(item + "Top/Lock");
    ui->Tap(item + "Bottom/Sell");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"该物品已经被锁定,无法分解"});
    ui->Tap(item + "Top/Lock");
    // Worked out just before the sale, since the enhancement has already cost stones and changed
    // the item.
    const int64_t expected = Stones() + Util::QueryRecycle(*ItemActions::Find(epic));
    ui->Tap(item + "Bottom/Sell");
    Confirm();
    EXPECT_EQ(ItemActions::Find(epic), nullptr);
    EXPECT_EQ(Stones(), expected);
    EXPECT_FALSE(ui->IsShown(item));
}

TEST_F(BagViewTest, AnItemTakenOffInTheHeroDialogReachesABagThatWasNeverOpened) {
    // StartFromSave without OpenBag leaves the bag tab unopened, so the item must reach the model
    // without the tab's help.
    StartFromSave([] { MakeLateGame(); });
    const ItemSerial weapon = Heroes()[0].equipments.at(EquipmentType::Weapon).serial;
    const std::string cell = "UI/Dialog/HeroInfoDialog/Panel/Content/Equips/Slot_1/EquipmentItem/Image";
    ui->Tap("UI/Layout/TabContent/FightTab/HeroList/Viewport/Content/Cell_0");
    Shot("hero-items");
    ui->Tap(cell);
    EXPECT_FALSE(ui->IsShown(item + "Bottom/Sell"));
    ui->Tap(item + "Bottom/Equip");
    EXPECT_FALSE(ui->IsShown(cell));
    EXPECT_FALSE(ui->IsShown(item));
    EXPECT_TRUE(Global::bagModel->HasItem(weapon));
}

TEST_F(BagViewTest, RefiningAsksBeforeARareWordGoesAndRunsOnUntilTheDiamondsEnd) {
    OpenBag([] {
        MakeRichBag();
        // Leaves the HurtUpWord as the one word worth a warning.
        for (EquipmentWord& word : Items()[0].words2)
            word->SetLevel(word->GetId() == Define::WordID::HurtUpWord ? Define::WordQualify::Red
                                                                       : Define::WordQualify::Normal);
        // At 4000 a refine with the word locked, this pays for three, 12,000 in all, and the 2500
        // left stop the fourth.
        User().diamond2 = Decimal(14'500);
    });
    OpenItem(0);
    ui->Tap(item + "Bottom/JingLian");
    const std::string refine = "UI/Dialog/JingLianDialog/Panel/";
    const std::string warning = "UI/Dialog/DoubleClickConfirmDialog/Panel/Bottom/";
    Shot("refine");
    ui->Tap(refine + "Bottom/Confirm");
    ui->Tap(warning + "Cancel");
    EXPECT_EQ(User().tjr, 0);

    // The words were rolled in an unknown order, so the row to lock is found by its shown name.
    for (const std::string row : {"#0", "#1", "#2"}) {
        const std::string path = refine + "Content/Lock/Viewport/Content/JingLianPropItem" + row;
        if (ui->Text(path + "/PropItem") == "锋利")
            ui->Tap(path + "/LockToggle");
    }
    EXPECT_EQ(ui->Text(refine + "Content/Cost/Value"), "4000");
    ui->Choose(refine + "Content/Setting/QualifySetting/Dropdown", 5);
    Global::maxDailyDiamond = 0; // or the miners would add to the diamonds meanwhile
    ui->Tap(refine + "Bottom/Auto");
    EXPECT_EQ(ui->Text(refine + "Bottom/Auto"), "停止精炼");
    ui->Wait(2);
    EXPECT_EQ(User().tjr, 3);
    EXPECT_EQ(ui->Text(refine + "Bottom/Auto"), "自动精炼");
    // Exactly one toast: the run must not go on trying after the first refusal.
    EXPECT_THAT(ui->TakeToasts(), testing::Contains("钻石不足哦").Times(1));
}

TEST_F(BagViewTest, StoppingAutomaticRefiningNeverAsksAndCostsNothing) {
    OpenBag([] {
        MakeRichBag();
        Items()[0].words2.clear();
    });
    OpenItem(0);
    ui->Tap(item + "Bottom/JingLian");
    const std::string button = "UI/Dialog/JingLianDialog/Panel/Bottom/Auto";
    ui->Tap(button);
    // Added behind the running dialog, so a stop that went through the check made at the start
    // would raise the question.
    Items()[0].words2 = {MakeWord("HurtUpWord", R"("level": 5)")};
    ui->Tap(button);
    EXPECT_FALSE(ui->IsShown("UI/Dialog/DoubleClickConfirmDialog"));
    EXPECT_EQ(ui->Text(button), "自动精炼");
    EXPECT_EQ(User().tjr, 0);
}

TEST_F(BagViewTest, ASetPieceShowsItsSetAndIsSmeltedAfterAQuestion) {
    OpenBag([] {
        MakeLateGame();
        // The lead wears a full second set, so that the lava piece has a rival in its slot for the
        // comparison.
        for (int32_t piece = 0; piece < 4; ++piece)
            EXPECT_TRUE(ItemActions::Equip(Define::LeadHeroID, Give(MakeItem(Rows::FurySet + piece))));
        // Replaces the whole bag, including anything the set pushed off, so the lava piece is in
        // Cell_0.
        Items() = {MakeItem(Rows::LavaSet)};
    });
    OpenItem(0);
    EXPECT_THAT(ui->Text(item + "SuitInfo"), StartsWith("熔岩套装:"));
    EXPECT_THAT(ui->Text("UI/Dialog/ItemInfoDialog/Panel/Compare/SuitInfo"), StartsWith("狂怒套装:"));
    Shot("item-set");

    // Hides the fixture's attack, which is the path on the hero card.
    const std::string attack = item + "PropInfo/EquipDescText#0/Text";
    const std::string before = ui->Text(attack);
    ui->Tap(item + "Bottom/RongLian");
    EXPECT_EQ(ui->Text(attack), before);
    Confirm();
    EXPECT_NE(ui->Text(attack), before);
}

TEST_F(BagViewTest, SortingByAWordOrASkillAsksWhichEveryTime) {
    OpenBag(MakeRichBag);
    // The second round picks the option that is already chosen, which must open the dialog again.
    for (int time = 0; time < 2; ++time) {
        ui->Choose(page + "Package/Ops/Left/Sort", 7);
        ui->Tap("UI/Dialog/OrderEquipWordDialog/Panel/Content/QiangLi");
        Shot("sort-word");
        ui->Tap("UI/Dialog/OrderEquipWordDialog/Panel/Bottom/Submit");
    }
    const auto strength = [](const Equipment& equip) {
        return equip.WordValue(Define::WordID::WeaponCritHurtUpWord);
    };
    // With greater and the projection this means falling strength, equal values allowed.
    EXPECT_TRUE(std::ranges::is_sorted(Items(), std::greater(), strength));
    EXPECT_EQ(ui->Text(page + "Controller/Viewport/Content/Cell_1/Name"), Items()[1].name);

    ui->Choose(page + "Package/Ops/Left/Sort", 8);
    ui->Tap(
        "UI/Dialog/OrderEquipSkillDialog/Panel/Content/SkillList/Viewport/Content/EquipSkillFilterToggle#13");
    Shot("sort-skill");
    ui->Tap("UI/Dialog/OrderEquipSkillDialog/Panel/Bottom/Submit");
    EXPECT_EQ(User().bagOrderSkillID, Define::SkillID::GoldSeacher);
}

TEST_F(BagViewTest, AGroupIsDecomposedAndPaidForOnce) {
    OpenBag([] {
        // Turns the starter item into one that falls under the Legend group and pays 500 stones.
        Items()[0].qualityLevel = Define::QualityType::Legend;
        Items()[0].level = 100;
    });
    ui->Tap(page + "Package/Ops/Right/SellAll");
    const std::string legend = "UI/Dialog/SellAllDialog/Panel/Content/Legend/";
    EXPECT_EQ(ui->Text(legend + "SellInfo"), "500");
    Shot("sell-all");
    // The second round finds the group empty: it still reports, with 0 items and 0 stones, and the
    // total below stays at 500.
    for (int time = 0; time < 2; ++time) {
        ui->Tap(legend + "Button");
        Confirm();
    }
    EXPECT_THAT(ui->TakeToasts(), ElementsAre("分解1件装备,获得强化石500", "分解0件装备,获得强化石0"));
    ui->Tap("UI/Dialog/SellAllDialog/Mask");

    ui->Wait(3.1);
    ui->Tap(page + "Package/Ops/Left/Resource");
    EXPECT_EQ(ui->Text("UI/Dialog/ResourceDialog/Panel/Content/QiangHuaShi"), "500");
    Shot("resources");
}

TEST_F(BagViewTest, CraftingAsksBeforeItUsesAnEnhancedMaterial) {
    OpenBag([] {
        // The bag holds exactly one set of materials, the first of them enhanced so that crafting
        // has to ask.
        Items() = Crafting::Recipes().at(0).materials;
        Items()[0].enhanceLevel = 2;
        // Pays for the expansion from 50 to 60 places.
        User().addDiamond(1000);
    });
    ui->Tap(page + "Package/Ops/Right/Expand");
    Confirm();
    ui->Wait(3.1);
    ui->Tap(page + "Package/Ops/Left/Combine");
    Shot("combine");
    const std::string button =
        "UI/Dialog/CombineDialog/Panel/FormulaList/Scroll/Viewport/Content/FormulaItem#0/CombineBtn";
    ui->Tap(button);
    Confirm();
    // The materials are used up, so the recipe can no longer be made and its button goes.
    EXPECT_FALSE(ui->IsShown(button));
    EXPECT_EQ(ui->Text(page + "Package/Ops/Middle/ItemCount"), "1/60");
    EXPECT_EQ(Items().at(0).id, Crafting::Recipes()[0].result.id);
}

} // namespace
