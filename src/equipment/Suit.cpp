/*
 * Defines the two item sets and puts them in the global pool under their suit ids. Both share one
 * template that holds the piece thresholds, the description and the bonuses, and each set supplies
 * its texts, its skill class and the skill's id. The objects hold no data about a hero: Prop gets
 * the hero and the number of worn pieces, and changes that hero's totals and skills directly.
 */
#include "equipment/Suit.h"

#include "core/Global.h"
#include "equipment/EquipSkill.h"
#include "heroes/Hero.h"
#include "platform/Markup.h"

namespace Suit {
namespace {

constexpr int32_t AttackPieces = 2;
constexpr int32_t CritHurtPieces = 3;
constexpr int32_t SkillPieces = 4;
// The descriptions spell out the thresholds and this percentage as plain text, so a change here
// must be made there too.
constexpr int32_t BonusPercent = 10;

/// The sets differ only in their words and in the skill of the fourth piece.
template <class Skill, Define::EquipSkill SkillID>
class BaseSuit : public IEquipmentSuit {
public:
    std::string Name() const override { return std::string(name); }
    int32_t SuitCount() const override { return SkillPieces; }

    std::string Desc(int32_t count) const override {
        const auto line = [&](int32_t pieces, std::string_view text) {
            // Lines light up cumulatively: with a count of 3 the first two are lime and the skill
            // line stays grey.
            return Markup::Color(count >= pieces ? "lime" : "#C8C8C8", text) + "\n";
        };
        return Markup::Color("red", name) + ":\n" + line(AttackPieces, attackLine) +
               line(CritHurtPieces, "(3/4)暴击伤害总值提升10%") + line(SkillPieces, skillLine);
    }

    // This works on totals that are already computed and adds to them in place. Running it twice
    // without rebuilding them compounds the bonus: 100 becomes 110, then 121.
    void Prop(Hero& hero, int32_t suitCount) const override {
        const auto raise = [&](Define::PropType prop) {
            BigInt& total = hero.totalProp2[prop];
            // Multiplying before dividing keeps small totals from losing their bonus: 50 * 10 /
            // 100 is 5, while 10 / 100 in whole numbers would be 0.
            total += total * BonusPercent / 100;
        };
        // The skill goes first whatever the count, so a hero who drops below four pieces loses it.
        // It also lets emplace below put in a fresh skill, since emplace leaves an existing key
        // alone.
        hero.equipSkills.erase(static_cast<int32_t>(SkillID));
        if (suitCount >= AttackPieces)
            raise(Define::PropType::Attack);
        if (suitCount >= CritHurtPieces)
            raise(Define::PropType::CritHurt);
        if (suitCount >= SkillPieces)
            hero.equipSkills.emplace(static_cast<int32_t>(SkillID), Skill(hero.id));
    }

protected:
    BaseSuit(std::string_view displayName, std::string_view attackText, std::string_view skillText)
        : name(displayName), attackLine(attackText), skillLine(skillText) {}

private:
    // These are views, not copies, so the constructor must be given text that outlives the suit,
    // as the string literals below do.
    std::string_view name;
    std::string_view attackLine;
    std::string_view skillLine;
};

struct RongYanSuit final
    : BaseSuit<EquipSkill::RongYanZhuoShaoEquipSkill, Define::EquipSkill::RongYanZhuoShao> {
    RongYanSuit()
        : BaseSuit("熔岩套装", "(2/4)基础伤害提升10%",
                   "(4/4)每秒有10%的机率触发熔岩灼烧技能, 每秒造成当前Boss剩余血量0.3%的伤害,持续5秒.") {}
};

struct KuangNuSuit final : BaseSuit<EquipSkill::KuangNuEquipSkill, Define::EquipSkill::KuangNu> {
    KuangNuSuit()
        : BaseSuit("狂怒套装", "(2/4)总伤害提升10%",
                   "(4/4)每秒有10%的机率触发狂怒无双技能,基础伤害提升50%,持续5秒."
                   "(持续期间再次触发会重置时间并提升更多伤害,最多叠加5次)") {}
};

} // namespace
} // namespace Suit

void RegisterSuit() {
    // The assignment replaces the whole pool, so calling this again does not add duplicates.
    Global::suitPool = {
        {static_cast<int32_t>(Define::SuitID::RongYanSuit), std::make_shared<Suit::RongYanSuit>()},
        {static_cast<int32_t>(Define::SuitID::KuangNuSuit), std::make_shared<Suit::KuangNuSuit>()},
    };
}
