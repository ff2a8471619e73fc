/*
 * Implements the five blessings, whose price, strength and text are all worked out from the level.
 * ZhuFuBase holds that level and the shared rules. Each subclass supplies its strength curve in
 * Value and overrides either Prop, for a hero's props, or Skill, for the bonuses in Global. Create
 * makes a blessing from its class name, and NewBlessings fills the table of a new profile.
 */
#include "core/ZhuFu.h"

#include "core/Global.h"
#include "core/Saturate.h"
#include "core/UserModel.h"

#include <fmt/core.h>

#include <cmath>

namespace {

using Define::PropType;

// The level, 1.1 to its power and the surcharge add up: from level 0 that is 0 + 1 + 2 = 3 stones,
// or 6 for ShiKongBaoHu. The power is clamped before the 64-bit sum and the sum once more, so a
// huge level yields the largest int32_t instead of overflowing.
int32_t CostOfNextLevel(ZhuFuType type, int32_t level) {
    const int32_t surcharge = type == ZhuFuType::ShiKongBaoHu ? 5 : 2;
    return Saturate<int32_t>(level + int64_t{Saturate<int32_t>(std::pow(1.1, level))} + surcharge);
}

class ZhuFuBase : public IZhuFu {
public:
    void Prop(ZhuFuInfo&) const override {}
    void Skill() const override {}
    ZhuFuType Type() const override { return type; }
    int32_t Level() const override { return level; }
    int32_t MaxLevel() const override { return Define::MaxZhuFuLevel; }
    int32_t Cost() const override { return CostOfNextLevel(type, level); }
    void Upgrade() override { level = std::min(level + 1, MaxLevel()); }

    std::string Name() const override { return fmt::format("{}(LV{}/{})", name, level, MaxLevel()); }

    std::string Desc() const override {
        if (level == 0)
            return "暂未激活";
        std::string desc = fmt::format(fmt::runtime(effect), Value(level));
        // The gain is the difference of two whole percentages: ZhanShenZhuFu at level 1 shows 6%
        // and then +5%, as level 2 gives 11%.
        if (level < MaxLevel())
            desc += fmt::format("\n(下一级+{}%)", Value(level + 1) - Value(level));
        return desc;
    }

    void Serialize(Archive& archive) override {
        archive.Field("level", level);
        // MaxLevel is virtual, so a ShiKongBaoHu is held to 75 here and the others to
        // Define::MaxZhuFuLevel.
        if (level < 0 || level > MaxLevel())
            archive.Fail("a blessing within its levels");
    }

protected:
    ZhuFuBase(ZhuFuType ofType, std::string_view displayName, std::string_view effectPattern)
        : type(ofType), name(displayName), effect(effectPattern) {}

    /// The strength at a level, in percent.
    virtual int32_t Value(int32_t atLevel) const = 0;

    void Raise(ZhuFuInfo& info, PropType prop) const {
        // Multiplying first keeps small props from vanishing: 50 at 6% gives 300 / 100 = 3, while
        // 50 / 100 would already be 0. The share is assigned, so a repeated call does not stack
        // it.
        if (level > 0)
            info.addProp[prop] = info.baseProp[prop] * Value(level) / 100;
    }

    // Adds to what is already there, so the bonus has to be reset before Skill runs again.
    void Raise(Masked<int32_t>& bonus) const {
        if (level > 0)
            bonus = SaturatingAdd(bonus.Get(), Value(level));
    }

private:
    int32_t level = 0;
    ZhuFuType type;
    std::string_view name;
    std::string_view effect;
};

struct ZhanShenZhuFu final : ZhuFuBase {
    static constexpr std::string_view ClassName = "ZhanShenZhuFu";
    ZhanShenZhuFu() : ZhuFuBase(ZhuFuType::ZhanShenZhuFu, "战神祝福", "提升全体{}%的总体伤害") {}
    int32_t Value(int32_t lv) const override { return static_cast<int32_t>(std::pow(1.12, lv) + 5 * lv); }
    void Prop(ZhuFuInfo& info) const override { Raise(info, PropType::Attack); }
};

struct LiShenZhuFu final : ZhuFuBase {
    static constexpr std::string_view ClassName = "LiShenZhuFu";
    LiShenZhuFu() : ZhuFuBase(ZhuFuType::LiShenZhuFu, "力量祝福", "提升全体{}%总体爆伤") {}
    int32_t Value(int32_t lv) const override { return static_cast<int32_t>(std::pow(1.1, lv) + 5 * lv); }
    void Prop(ZhuFuInfo& info) const override { Raise(info, PropType::CritHurt); }
};

struct XingYunZhuFu final : ZhuFuBase {
    static constexpr std::string_view ClassName = "XingYunZhuFu";
    XingYunZhuFu() : ZhuFuBase(ZhuFuType::XingYunZhuFu, "幸运祝福", "提升{}%的掉落几率") {}
    // Level 1 gives 1.1^41 + 50, about 99.8, cut to 99. At level 0 the formula still gives 45,
    // which is why Raise skips that level.
    int32_t Value(int32_t lv) const override {
        return static_cast<int32_t>(std::pow(1.1, lv + 40) + 50 * lv);
    }
    void Skill() const override { Raise(Global::dropMultiple); }
};

struct JinQianZhuFu final : ZhuFuBase {
    static constexpr std::string_view ClassName = "JinQianZhuFu";
    JinQianZhuFu() : ZhuFuBase(ZhuFuType::JingQianZhuFu, "金钱祝福", "提升{}%的基础金币收益") {}
    int32_t Value(int32_t lv) const override {
        return static_cast<int32_t>(std::pow(1.11, lv + 40) + 200 * lv);
    }
    void Skill() const override { Raise(Global::goldMultiple); }
};

struct ShiKongBaoHu final : ZhuFuBase {
    static constexpr std::string_view ClassName = "ShiKongBaoHu";
    ShiKongBaoHu() : ZhuFuBase(ZhuFuType::ShiKongBaoHu, "时空保护", "降低{}%Boss技能对时间的影响") {}
    int32_t Value(int32_t lv) const override { return lv; }
    // The strength equals the level, so this cap also keeps the reduction at 75% or less.
    int32_t MaxLevel() const override { return 75; }
    void Skill() const override {
        if (Level() > 0)
            Global::defenceBossSkill[Define::BossSkillID::TimeDown] = Level();
    }
};

} // namespace

// A new blessing class has to join both this list and the one in NewBlessings.
Polymorphic<IZhuFu> IZhuFu::Create(std::string_view className) {
    return Polymorphic<IZhuFu>::Named<ZhanShenZhuFu, LiShenZhuFu, XingYunZhuFu, JinQianZhuFu, ShiKongBaoHu>(
        className);
}

ZhuFuTable NewBlessings() {
    ZhuFuTable blessings;
    for (const Polymorphic<IZhuFu>& blessing : std::initializer_list<Polymorphic<IZhuFu>>{
             ZhanShenZhuFu(), LiShenZhuFu(), XingYunZhuFu(), JinQianZhuFu(), ShiKongBaoHu()})
        blessings.emplace(blessing->Type(), blessing);
    return blessings;
}

// Level 2 takes 3 + 4 = 7 stones in all, or 6 + 7 = 13 for ShiKongBaoHu; level 0 takes none.
int32_t ShenDianUtil::GetTotalConsume(ZhuFuType type, int32_t level) {
    // A saved level may be far past the last, and the sum reaches the limit within a few hundred levels.
    int32_t total = 0;
    for (int32_t from = 0; from < level && total < std::numeric_limits<int32_t>::max(); ++from)
        total = SaturatingAdd(total, CostOfNextLevel(type, from));
    return total;
}

void ShenDianUtil::AddTaiTanShi(int32_t amount) {
    UserModel& user = *Global::userModel;
    user.taiTanShiNum = std::to_string(SaturatingAdd(user.TaiTanShi(), amount));
}
