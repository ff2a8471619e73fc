/*
 * Fills the parts of a hero card that several pages share: portrait, name, figures, skill icons
 * and party size. BindHeroBaseInfo does a whole card by way of BindHeroAvatar and BindHeroFigures,
 * and the latter can be called alone for cheap, frequent updates. The functions keep no state, so
 * they can be run again on a reused card.
 */
#include "heroes/ui/HeroCard.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/Sprites.h"
#include "core/UserModel.h"
#include "heroes/HeroModel.h"
#include "platform/Markup.h"
#include "platform/ui/Controls.h"

namespace Util {
namespace {

constexpr std::string_view PropsPath = "HeroBase/Content/Props";

std::string CardName(const Hero& hero) {
    // The name is shortened before the colour is put round it, so the cut cannot fall inside the
    // markup.
    const std::string name =
        HeroQualifyColor(hero.qualify, Markup::Shortened(hero.name, Markup::LineCharacters));
    // An order of 0 counts as no number. With the setting on, order 3 adds "(3)" after the
    // coloured name.
    return Global::userModel->isShowHeroOrder && hero.order != 0 ? fmt::format("{}({})", name, hero.order)
                                                                 : name;
}

std::string SkillBadge(const SkillModelItem& skill, bool isRecruit) {
    if (isRecruit)
        return std::to_string(skill.maxLevel);
    const std::string level = std::to_string(skill.level);
    // A skill at its cap stands out in lime: 20 of 20 is coloured, 19 of 20 is not.
    return skill.level < skill.maxLevel ? level : Markup::Color("lime", level);
}

} // namespace

void BindHeroAvatar(const Node& avatar, const Hero& hero) {
    avatar.Find<Image>("Mask/Image").SetSprite(AvatarPath(hero.sex, hero.headImgID));
    avatar.Find<Image>("Frame").SetSprite(FramePath(hero.qualify));
}

void BindHeroBaseInfo(const Node& card, const Hero& hero, bool isRecruit) {
    BindHeroAvatar(card.Find("HeroBase/Content/Avatar"), hero);
    BindHeroFigures(card, hero);
    const Node props = card.Find(PropsPath);
    props.Find<Label>("Name").SetText(CardName(hero));

    // Sorts a copy, since the hero is const and its own order must stay: a SkillSlot finds a skill
    // by its place. The stable sort leaves skills with equal numbers in list order.
    std::vector<SkillModelItem> skills = hero.heroSkills;
    std::ranges::stable_sort(skills, {}, &SkillModelItem::order);
    const Node icons = props.Find("Skill");
    // A card may be bound many times, and without this the icons of the last binding would pile
    // up.
    icons.CleanAllChild();
    for (const SkillModelItem& skill : skills) {
        const auto icon = icons.Instantiate("Prefabs/Skill/SkillImgSmall").As<Image>();
        icon.SetSprite(SkillIconPath(skill.id));
        icon.Find<Label>("Level").SetText(SkillBadge(skill, isRecruit));
    }
}

void BindHeroFigures(const Node& card, const Hero& hero) {
    const Node props = card.Find(PropsPath);
    props.Find<Label>("Level/Text").SetText(ToChinaNumber(hero.level));
    props.Find<Label>("Attack/Text").SetText(ToChinaNumber(hero.ShowAttack()));
    props.Find<Label>("Speed/Text").SetText(Format::Fixed(hero.attackInterval(), 2));
    props.Find<Label>("Crit/Text").SetText(fmt::format("{}%", hero.crit()));
}

void BindPartySize(const Node& number) {
    number.Find<Label>("CurNum").SetText(std::to_string(Global::heroModel->heroList.size()));
    number.Find<Label>("MaxNum").SetText(std::to_string(QueryRecruitCount()));
}

} // namespace Util
