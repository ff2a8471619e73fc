/*
 * Shows one hero with its figures, worn items and skills, and offers the changes that the player
 * may make. A party hero is looked up by id at each use, while a preview works on its own copy and
 * gets no editing handlers. loadInfo rebuilds the skill rows and ends in Reflush, which refills
 * the dialog and closes it if the hero has gone. Successful actions go through OnChanged, which
 * redraws at once and leaves the team page's update for when the dialog is hidden.
 */
#include "heroes/ui/HeroInfoDialog.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/Sprites.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "equipment/ItemActions.h"
#include "equipment/ui/ItemInfoDialog.h"
#include "equipment/ui/ItemViews.h"
#include "heroes/HeroActions.h"
#include "heroes/HeroModel.h"
#include "heroes/ISkill.h"
#include "heroes/ui/ChangeName.h"
#include "heroes/ui/HeroCard.h"
#include "heroes/ui/SkillDialogs.h"
#include "platform/Markup.h"
#include "widgets/BaseDialog.h"
#include "widgets/ChangeOrderDialog.h"

namespace {

using Define::HeroInfoEntryType;
using Define::NoticeType;
using Define::PropType;
using Util::ToChinaNumber;

// Start wires the controls at these paths and Reflush shows or disables them, so both must name
// the same nodes.
constexpr std::string_view FirePath = "Panel/Content/Bottom/Fire";
constexpr std::string_view PromotePath = "Panel/Content/Head/Info/Qualify/Upgrade";
constexpr std::string_view RenumberPath = "Panel/Content/Head/Info/Order/ChangeOrder";
constexpr std::string_view RenamePath = "Panel/Top/Name/Frame";

void ExplainSkillPoints() {
    DialogView::OpenConfirmDialog({
        .title = "技能点数说明",
        .content = "每提升50级获得1个技能点数,\r\n\r\n"
                   "技能总等级     下一级所需技能点数\r\n"
                   "  1-40                 1\r\n"
                   "  41-50               20\r\n"
                   "  51-60               100\r\n"
                   "  61-70               500\r\n"
                   "  71-80               700\r\n\r\n"
                   "举例：佣兵4技能，分别为18/16/13/13，总计60点技能，无论技能加点先后顺序如何，"
                   "技能总等级达40级后，每升一级需要20点技能点",
        .isNotify = true,
        .confirmText = "我知道了",
    });
}

// With isShowHeroBaseProp set, a figure is followed by its base value in brackets, such as
// "120(100)"; otherwise the current value stands alone.
void ShowProps(const Node& props, const Hero& hero) {
    const auto show = [&](std::string_view name, const std::string& text) {
        props.Find(name).Find<Label>("Text").SetText(text);
    };
    // A property that the hero has no base entry for is shown as zero.
    const auto base = [&](PropType prop) { return ToChinaNumber(ValueOrZero(hero.baseProp, prop)); };
    // critHurt() is a fraction: 1.5 becomes 150 and is shown as 150%.
    const Decimal critHurt = Decimal::FromDouble(hero.critHurt() * 100);
    if (Global::userModel->isShowHeroBaseProp) {
        show("Attack", fmt::format("{}({})", ToChinaNumber(hero.attack()), base(PropType::Attack)));
        show("Speed", fmt::format("{}({})", ToChinaNumber(hero.speedLevel()), base(PropType::SpeedLevel)));
        show("Crit", fmt::format("{}%({}%)", ToChinaNumber(hero.crit()), base(PropType::Crit)));
        show("CritHurt", fmt::format("{}%({}%)", ToChinaNumber(critHurt), base(PropType::CritHurt)));
    } else {
        show("Attack", ToChinaNumber(hero.attack()));
        show("Speed", std::to_string(hero.speedLevel()));
        show("Crit", fmt::format("{}%", hero.crit()));
        show("CritHurt", critHurt.ToString() + "%");
    }
    show("AttackInterval", Format::Fixed(hero.attackInterval(), 3));
    show("SkillPoint", std::to_string(hero.skillPoint));
}

class HeroInfoDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/HeroInfoDialog";

    // Keeps the id, and for the two preview entries a full copy, so the dialog does not hold on to
    // the caller's reference.
    HeroInfoDialog(const Hero& hero, HeroInfoEntryType type) : heroID(hero.id), entryType(type) {
        if (type == HeroInfoEntryType::RecruitView || type == HeroInfoEntryType::MailView)
            preview = hero;
    }

private:
    void Start() override;
    void OnHidden() override;

    /// Null once the hero has left the party.
    Hero* ShownHero() { return preview ? &*preview : Global::heroModel->GetHero(heroID); }
    // The preview test comes first because the id of a previewed hero could belong to somebody in
    // the party.
    bool IsEditable() const { return !preview && HeroActions::IsEditable(heroID); }

    void loadInfo();
    void AddSkillRow(const Node& list, SkillSlot slot);
    void Reflush();
    void ShowSkill(size_t index, const SkillModelItem& skill) const;
    void OnChanged();

    void AskToFire();
    void AskToPromote();
    void Rename() const;
    void Renumber() const;

    int32_t heroID;
    HeroInfoEntryType entryType;
    /// A hero who is not in the party may have the id of one who is, so nothing is done by id while this is
    /// set.
    std::optional<Hero> preview;
    // Row i shows heroSkills[i]. loadInfo fills both in the same order, and any sorting of the
    // skills calls for a rebuild.
    std::vector<Node> skillRows;
    // Set by OnChanged and read in OnHidden, so closing an untouched dialog does not refresh the
    // team page.
    bool isChange = false;
};

void HeroInfoDialog::Start() {
    BaseDialog::Start();
    Find<Button>("Panel/Content/Props/SkillPoint/Notice").OnClick(ExplainSkillPoints);
    loadInfo();
    // A preview stops here: it has its contents and the skill point notice, but no handlers or
    // observers that would act on a party hero by id.
    if (preview)
        return;

    Find<Button>(FirePath).OnClick([this] { AskToFire(); });
    Find<Button>(PromotePath).OnClick([this] { AskToPromote(); });
    Find<Button>(RenamePath).OnClick([this] { Rename(); });
    Find<Button>(RenumberPath).OnClick([this] { Renumber(); });
    // Needs loadInfo rather than Reflush, because a changed sort number can move skills and the
    // rows' slots would then point at the wrong ones.
    Observe(NoticeType::FlushSkill, [this] { loadInfo(); });
    Observe(NoticeType::FlushHeroItem, [this](const Notification& notice) {
        // The notice carries the hero it concerns; those about other heroes are ignored.
        if (notice.Msg<Hero>().id == heroID)
            OnChanged();
    });
    // Only from the team page can the worn items be opened.
    if (entryType != HeroInfoEntryType::FightView)
        return;
    // The item's dialog asks for the removal and it is carried out here. That dialog closes on
    // success and stays open on a refusal.
    Observe(NoticeType::RequestUnEquipItem, [](const Notification& notice) {
        if (Util::Report(ItemActions::UnEquip(notice.Msg<Equipment>().serial)))
            DialogView::CloseItemInfoDialog();
    });
    // These changes to items can alter the hero's figures, so the dialog is drawn again after each
    // of them.
    for (const NoticeType change :
         {NoticeType::UnEquipItem, NoticeType::EnhanceItem, NoticeType::ReflushEquipInBag})
        Observe(change, [this] { OnChanged(); });
}

void HeroInfoDialog::OnHidden() {
    // One refresh on closing stands for all the changes made while the dialog was open.
    if (isChange)
        Dispatcher::Instance().BroadEvent(NoticeType::ReflushFightView);
}

void HeroInfoDialog::loadInfo() {
    Hero* hero = ShownHero();
    if (!hero)
        return Close();
    // Sorting must precede the rows, since each row's slot stores the skill's place in the list.
    // For a preview it is the copy that gets sorted.
    hero->SortSkills();
    hero->Recalculate();

    const Node list = Find<ScrollView>("Panel/Content/Skill/Scroll").Content();
    list.CleanAllChild();
    // The stored rows are dropped together with their nodes, or ShowSkill would write to rows that
    // have been removed.
    skillRows.clear();
    // Creates the rows and their handlers; their texts and icons come from the Reflush that
    // follows.
    for (size_t index = 0; index < hero->heroSkills.size(); ++index)
        AddSkillRow(list, {heroID, index});
    Reflush();
}

void HeroInfoDialog::AddSkillRow(const Node& list, SkillSlot slot) {
    // The row is recorded even for a preview, because ShowSkill finds it by index. Just the
    // buttons are left without handlers.
    const Node row = skillRows.emplace_back(list.Instantiate("Prefabs/Skill/SkillItem"));
    if (preview)
        return;
    row.Find<Button>("Image").OnClick([slot] { DialogView::OpenChangeSkillOrderDialog(slot); });
    // The slot is captured by value and resolved at the press, so the handler does not depend on a
    // skill pointer that may have gone stale.
    row.Find<Button>("Operation/Button").OnClick([this, slot] {
        if (Util::Report(SkillActions::Upgrade(slot)))
            OnChanged();
    });
    row.Find<Button>("Operation/Oprate").OnClick([slot] {
        // Asked again at the press, as the hero may have changed since the button was last drawn.
        if (Util::Report(SkillActions::CanOperate(slot)))
            DialogView::OpenSkillOperateDialog(slot);
    });
}

void HeroInfoDialog::Reflush() {
    Hero* hero = ShownHero();
    if (!hero)
        return Close();
    Find(FirePath).SetVisible(IsEditable());
    // Qualities without an entry in heroQualifyNeedLevel have no promotion to offer, so the button
    // is hidden for them.
    Find(PromotePath).SetVisible(IsEditable() && Define::heroQualifyNeedLevel.contains(hero->qualify));
    Find(RenumberPath).SetVisible(IsEditable());
    Find<Button>(RenamePath).SetInteractable(IsEditable());
    Find("Panel/Top/Name/Text/Image").SetVisible(IsEditable());
    const std::string name = Markup::Shortened(hero->name, Markup::LineCharacters);
    Find<Label>("Panel/Top/Name/Text").SetText(Util::HeroQualifyColor(hero->qualify, name));

    const Node head = Find("Panel/Content/Head");
    Util::BindHeroAvatar(head.Find("Avatar"), *hero);
    head.Find<Label>("Info/Level/Text").SetText(ToChinaNumber(hero->level));
    head.Find<Label>("Info/Qualify/Text").SetText(ValueOrZero(Define::heroQualifyName, hero->qualify));
    head.Find<Label>("Info/ZhanLi/Text").SetText(ToChinaNumber(hero->ShowZhanLi()));
    head.Find<Label>("Info/Order/Text").SetText(std::to_string(hero->order));
    ShowProps(Find("Panel/Content/Props"), *hero);
    // Worn items opened from the team page get the HeroInfo entry type, which goes with the item
    // observers that Start registers for that page. Elsewhere they get None.
    ShowWornItems(Find("Panel/Content/Equips"), hero->equipments,
                  entryType == HeroInfoEntryType::FightView ? Define::ItemInfoEntryType::HeroInfo
                                                            : Define::ItemInfoEntryType::None);

    // The lead may gain a skill while the dialog is open.
    for (size_t index = 0; index < std::min(skillRows.size(), hero->heroSkills.size()); ++index)
        ShowSkill(index, hero->heroSkills[index]);
}

// The index must be valid in both skillRows and the hero's list; Reflush ensures it by stopping at
// the shorter of the two.
void HeroInfoDialog::ShowSkill(size_t index, const SkillModelItem& skill) const {
    const Node& row = skillRows[index];
    row.Find<Image>("Image").SetSprite(Util::SkillIconPath(skill.id));
    row.Find<Label>("Info/Top/Name").SetText(Util::GetSkillName(skill.id));
    row.Find<Label>("Info/Top/Level").SetText(fmt::format("({}/{})", skill.level, skill.maxLevel));
    row.Find<Label>("Info/Desc").SetText(Util::GetSkillDesc(skill));
    // For a preview the slot is not even looked up, since its id could lead to a hero in the
    // party.
    row.Find("Operation/Button").SetVisible(!preview && SkillActions::OffersUpgrade({heroID, index}));
    row.Find("Operation/Oprate").SetVisible(!preview && SkillActions::CanOperate({heroID, index}));
}

void HeroInfoDialog::OnChanged() {
    isChange = true;
    Reflush();
}

void HeroInfoDialog::AskToFire() {
    DialogView::OpenConfirmDialog({
        .title = "解雇英雄",
        .content = "确定要解雇吗?英雄身上的装备也会被带走哦",
        .onConfirm = Guarded([this] {
            // The dialog closes whatever the outcome; a refusal is still reported first.
            Util::Report(HeroActions::Fire(heroID));
            Close();
        }),
    });
}

void HeroInfoDialog::AskToPromote() {
    if (!Util::Report(HeroActions::CanPromote(heroID)))
        return;
    // CanPromote has just accepted this id, so the hero is taken to be there. The quality is
    // copied now because the confirmation comes later.
    const Define::HeroQualify from = ShownHero()->qualify;
    const Define::HeroQualify to = HeroActions::NextQuality(from);
    DialogView::OpenConfirmDialog({
        .title = "升阶提示",
        .content = fmt::format("升级到{}阶级需要花费{}钻石,是否确定?",
                               Util::HeroQualifyColor(to, Define::heroQualifyName.at(to)),
                               ToChinaNumber(Define::heroQualifyNeedDiamond.at(from))),
        .onConfirm = Guarded([this, from] {
            // Passes on the quality that the question and its price were based on, not the one the
            // hero has when the player confirms.
            if (Util::Report(HeroActions::Promote(heroID, from)))
                OnChanged();
        }),
    });
}

void HeroInfoDialog::Rename() const {
    if (Util::Report(HeroActions::CanRename(heroID)))
        DialogView::OpenChangeNameDialog(heroID);
}

void HeroInfoDialog::Renumber() const {
    if (!Util::Report(HeroActions::CanRenumber(heroID)))
        return;
    // Captures the id and looks the hero up at each call, because the order dialog outlives this
    // method and the hero may leave meanwhile.
    const auto findHero = [id = heroID] { return Global::heroModel->GetHero(id); };
    // The notice comes back to this dialog's own FlushHeroItem observer, which calls OnChanged;
    // that is how the new number gets drawn here.
    DialogView::OpenChangeOrderDialog(
        findHero, [findHero] { Dispatcher::Instance().BroadEvent(NoticeType::FlushHeroItem, *findHero()); });
}

} // namespace

void DialogView::OpenHeroInfoDialog(const Hero& hero, HeroInfoEntryType type) {
    CreateDialog<HeroInfoDialog>(hero, type);
}
