/*
 * Implements the words that items carry, the tables of words for each slot, and the colours that
 * show them. Three ordinary words share one scheme: a draw picks a grade, the grade's band gives a
 * percentage, and Prop applies that to the hero's totals; the fourth adds fixed crit points. Epic
 * words roll a number in Init: one raises the item's cap there and then, the other two work in
 * Attack on the current boss's skills. The tables hold unrolled words to be copied, and an epic
 * copy shows 0 until its Init has run.
 */
#include "equipment/IEquipmentWord.h"

#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "equipment/Equipment.h"
#include "platform/Machine.h"
#include "platform/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace {

using Define::EquipmentType;
using Define::PropType;
using Define::WordID;
using Define::WordQualify;

// Gives a word its do-nothing defaults, so that a subclass overrides only what it needs. Id, name
// and pattern come from the constructor and are not serialized. The two views have to refer to
// text that outlives the word, as string literals do.
class BaseWord : public IEquipmentWord {
public:
    WordID GetId() const override { return id; }
    std::string Name() const override { return std::string(name); }
    // The number comes from the virtual PropNum, so an epic word shows its own value and not
    // `percent`. A pattern without braces, like that of WeaponCritUpWord, ignores the argument.
    std::string Desc() const override { return fmt::format(fmt::runtime(effect), PropNum()); }
    bool Valid(EquipmentType) const override { return true; }
    WordQualify Level() const override { return level; }
    void SetLevel(WordQualify qualify) override { level = qualify; }
    int32_t PropNum() const override { return percent; }
    WordSetting::WordType WordType() const override {
        // Rests on the order of the WordID enum: ordinary ids have to come before ShenJiang, and
        // epic ones from it on.
        return id < WordID::ShenJiang ? WordSetting::WordType::Normal : WordSetting::WordType::ShiShi;
    }

    // RandomProp is virtual, so a word that overrides only that is rolled here as well.
    void Init(Equipment&) override { RandomProp(); }
    void Prop(std::map<PropType, BigInt>&) const override {}
    void Attack(Define::AttackInfo&) override {}
    void RandomProp() override {}
    void BaoDi(WordQualify) override {}

    void Serialize(Archive& archive) override { archive.Field("percent", percent).Field("level", level); }

protected:
    BaseWord(WordID wordID, std::string_view displayName, std::string_view effectPattern)
        : id(wordID), name(displayName), effect(effectPattern) {}

    void SetProp(WordQualify qualify, int32_t minProp, int32_t maxProp) {
        level = qualify;
        percent = Util::RandomRange(minProp, maxProp);
    }

    int32_t percent = 0;
    WordQualify level{};

private:
    WordID id;
    std::string_view name;
    std::string_view effect;
};

/// One grade of a word. Its values end just below `max`, and pity gives them from `pityMin` on.
struct Band {
    WordQualify grade;
    int32_t min;
    int32_t max;
    std::optional<int32_t> pityMin{};
};

// Draws run from 0 to 9,999, so one draw is a hundredth of a percent.
constexpr int32_t GradeDraws = 10'000;

/// The highest draw that still gives at least this grade.
int32_t LastDrawOf(WordQualify grade) {
    // Indexed by grade, counting from 1 for Normal. The limits are cumulative: with all six bands,
    // 0 to 5 gives Red, 6 to 10 Orange, 11 to 50 Yellow, 51 to 500 Blue, 501 to 3000 Green and the
    // rest Normal.
    constexpr std::array LastDraws = {GradeDraws - 1, 3000, 500, 50, 10, 5};
    return LastDraws[static_cast<size_t>(grade) - 1];
}

/// A word that raises one prop by a percentage. Its bands are listed from the best grade down.
class PercentWord : public BaseWord {
public:
    void Prop(std::map<PropType, BigInt>& totals) const override {
        BigInt& total = totals[prop];
        // Multiplies before it divides, since percent / 100 alone would be 0 in whole numbers.
        // Words compound: two of 20% turn 100 into 120 and then into 144.
        total += total * percent / 100;
    }

    void RandomProp() override {
        const int32_t draw = Util::RandomRange(0, GradeDraws);
        // The first match is the best grade that the draw reaches, which is why the order of the
        // bands matters. The result is used unchecked, so each list has to hold Normal, whose
        // limit takes in every draw.
        const Band& band =
            *std::ranges::find_if(bands, [&](const Band& b) { return draw <= LastDrawOf(b.grade); });
        SetProp(band.grade, band.min, band.max);
    }

    // The grade is set first and stands even when the word has no band for it, or the band no
    // pityMin; the percentage then stays as it was. Otherwise the value is rolled from pityMin on:
    // a red HurtUpWord gets 70 to 79 here, against 60 to 79 from a plain roll.
    void BaoDi(WordQualify qualify) override {
        level = qualify;
        const auto band = std::ranges::find(bands, qualify, &Band::grade);
        if (band != bands.end() && band->pityMin)
            SetProp(qualify, *band->pityMin, band->max);
    }

protected:
    PercentWord(WordID wordID, std::string_view displayName, std::string_view effectPattern, PropType raised,
                int32_t unrolledPercent, std::span<const Band> grades)
        : BaseWord(wordID, displayName, effectPattern), prop(raised), bands(grades) {
        // The state before any roll; a copy from insType keeps it until Init.
        percent = unrolledPercent;
        level = WordQualify::Normal;
    }

private:
    PropType prop;
    // Refers to the static Bands of the concrete word, so copies share the array and it outlives
    // them.
    std::span<const Band> bands;
};

// Pity rolls only the upper half of the three top bands, such as 55 to 59 for Orange.
struct HurtUpWord final : PercentWord {
    static constexpr std::string_view ClassName = "HurtUpWord";
    static constexpr Band Bands[] = {{WordQualify::Red, 60, 80, 70},    {WordQualify::Orange, 50, 60, 55},
                                     {WordQualify::Yellow, 40, 50, 45}, {WordQualify::Blue, 30, 40},
                                     {WordQualify::Green, 20, 30},      {WordQualify::Normal, 5, 20}};

    HurtUpWord() : PercentWord(WordID::HurtUpWord, "锋利", "角色伤害增加{}%", PropType::Attack, 20, Bands) {}
    bool Valid(EquipmentType type) const override { return type == EquipmentType::Weapon; }
};

// A word without a roll: RandomProp and BaoDi keep their empty defaults, so neither changes it.
// Prop adds the constant and does not read `percent`; being points and not a percentage, it gives
// crit even to a hero whose total is 0.
struct WeaponCritUpWord final : BaseWord {
    static constexpr std::string_view ClassName = "WeaponCritUpWord";
    static constexpr int32_t CritPoints = 5;

    WeaponCritUpWord() : BaseWord(WordID::WeaponCritUpWord, "致命", "暴击机率增加5%") {
        percent = CritPoints;
        level = WordQualify::Normal;
    }
    bool Valid(EquipmentType type) const override { return type == EquipmentType::Ring; }
    void Prop(std::map<PropType, BigInt>& totals) const override { totals[PropType::Crit] += CritPoints; }
};

// Each pityMin equals its band's min, so pity settles the grade and leaves the full range of
// values.
struct WeaponCritHurtUpWord final : PercentWord {
    static constexpr std::string_view ClassName = "WeaponCritHurtUpWord";
    static constexpr Band Bands[] = {{WordQualify::Red, 30, 40, 30},    {WordQualify::Orange, 25, 30, 25},
                                     {WordQualify::Yellow, 20, 25, 20}, {WordQualify::Blue, 15, 20},
                                     {WordQualify::Green, 10, 15},      {WordQualify::Normal, 5, 10}};

    WeaponCritHurtUpWord()
        : PercentWord(WordID::WeaponCritHurtUpWord, "强力", "暴击伤害总值增加{}%", PropType::CritHurt, 10,
                      Bands) {}
};

// Has no Orange or Red band, so draws 0 to 50 all give Yellow. BaoDi with one of those two grades
// changes the grade and keeps the percentage.
struct WeaponSpeedUpWord final : PercentWord {
    static constexpr std::string_view ClassName = "WeaponSpeedUpWord";
    static constexpr Band Bands[] = {{WordQualify::Yellow, 20, 25, 20},
                                     {WordQualify::Blue, 15, 20},
                                     {WordQualify::Green, 10, 15},
                                     {WordQualify::Normal, 5, 10}};

    WeaponSpeedUpWord()
        : PercentWord(WordID::WeaponSpeedUpWord, "灵巧", "攻击速度提升{}%", PropType::SpeedLevel, 10, Bands) {
    }
};

/// An epic word's grade goes up with every five points of its value.
WordQualify GradeOfEpic(int32_t value) {
    // Whole-number division: 5 to 9 gives grade 1, and 20 gives grade 4. A value under 5 would
    // give 0, below the lowest grade, so the rolls that use this start at 5.
    return static_cast<WordQualify>(value / 5);
}

// Runs the action on each skill of the current boss that has this id, by reference, so that the
// action can change it. Without a boss nothing runs.
template <class Action>
void ForBossSkill(Define::BossSkillID id, Action action) {
    if (!Global::bossModel || !Global::bossModel->curBossInfo)
        return;
    for (SkillModelItem& skill : Global::bossModel->curBossInfo->bossSkills) {
        if (skill.id == static_cast<int32_t>(id))
            action(skill);
    }
}

struct ShenJiangWord final : BaseWord {
    static constexpr std::string_view ClassName = "ShenJiangWord";

    ShenJiangWord() : BaseWord(WordID::ShenJiang, "神匠", "最大强化等级+{}") {}
    int32_t PropNum() const override { return enhanceNum; }

    void Init(Equipment& equip) override {
        enhanceNum = Util::RangeRight(5, WordSetting::MostShenJiangEnhance);
        level = GradeOfEpic(enhanceNum);
        // Adds to the cap, so InitPrepare has to set it beforehand. A second Init on the same item
        // would add a second bonus.
        equip.maxEnhanceLevel += enhanceNum;
    }

    void Serialize(Archive& archive) override {
        BaseWord::Serialize(archive);
        archive.Field("enhanceNum", enhanceNum);
    }

    int32_t enhanceNum = 0;
};

struct JuDuWord final : BaseWord {
    static constexpr std::string_view ClassName = "JuDuWord";

    JuDuWord() : BaseWord(WordID::JuDu, "剧毒", "每秒{}%几率使boss回血技能延迟1秒") {}
    int32_t PropNum() const override { return probablity; }

    void Init(Equipment&) override {
        probablity = Util::RangeRight(5, 15);
        level = GradeOfEpic(probablity);
    }

    /// Each hit counts as one step of the game, so a faster wearer draws more often.
    void Attack(Define::AttackInfo&) override {
        deltaTime += FixedDeltaTime;
        if (deltaTime < 1)
            return;
        // Goes back to 0 before the draw, so a miss waits for a full second of hits just as a
        // success does.
        deltaTime = 0;
        if (Util::HundredRand() < probablity)
            ForBossSkill(Define::BossSkillID::HpRecovery, [](SkillModelItem& heal) { heal.timeDelta -= 1; });
    }

    void Serialize(Archive& archive) override {
        BaseWord::Serialize(archive);
        // The counter is serialized too, so a second that is partly counted is carried along with
        // the word.
        archive.Field("probablity", probablity).Field("deltaTime", deltaTime);
    }

    int32_t probablity = 0;
    float deltaTime = 0;
};

struct LiuXueWord final : BaseWord {
    static constexpr std::string_view ClassName = "LiuXueWord";
    // The boss's own multiple of hit points, which the word takes a share of.
    static constexpr double HpPercentPerLevel = 12;
    static constexpr double MaxHpMultiple = 5;

    LiuXueWord() : BaseWord(WordID::LiuXue, "流血", "对血牛造成{}%技能倍率的额外伤害，无金币收益") {}
    int32_t PropNum() const override { return value; }

    void Init(Equipment&) override {
        value = Util::RandomRange(30, 50);
        // Fixed, because GradeOfEpic does not fit this range: 49 / 5 would be 9, past the top
        // grade.
        level = WordQualify::Green;
    }

    void Attack(Define::AttackInfo& info) override {
        // Against a boss without this skill the hit stays as it was.
        ForBossSkill(Define::BossSkillID::HpMuiltible, [&](const SkillModelItem& skill) {
            // At skill level 50 this is 12 * 50 * 0.01 = 6, cut to 5; the cut applies from level
            // 42 on. With a value of 40 the extra is then 5 * 0.4 * 100 = 200 percent, and the hit
            // is scaled by 300 / 100. A negative level counts as 0.
            const double multiple =
                std::min(MaxHpMultiple, HpPercentPerLevel * std::max(0, skill.level) * 0.01);
            const int32_t extraPercent = Saturate<int32_t>(multiple * (value * 0.01) * 100.0);
            // Has to come before the scaling: baseNum keeps the hit without the extra, num takes
            // the raised one.
            info.baseNum = info.num;
            // The sum is made in 64 bits, since adding 100 to an extraPercent saturated at the
            // int32_t maximum would overflow.
            info.num.Scale(int64_t{100} + extraPercent, 100);
            info.type = Define::AttackType::LiuXue;
        });
    }

    void Serialize(Archive& archive) override {
        BaseWord::Serialize(archive);
        archive.Field("value", value);
    }

    int32_t value = 0;
};

// Has to stand above `range`, which copies it: objects of one source file are initialised from top
// to bottom.
const std::vector OrdinaryWords = {WordID::HurtUpWord, WordID::WeaponCritUpWord, WordID::WeaponCritHurtUpWord,
                                   WordID::WeaponSpeedUpWord};

} // namespace

// A word class has to be listed here to be made from its name.
EquipmentWord IEquipmentWord::Create(std::string_view className) {
    return EquipmentWord::Named<HurtUpWord, WeaponCritUpWord, WeaponCritHurtUpWord, WeaponSpeedUpWord,
                                ShenJiangWord, JuDuWord, LiuXueWord>(className);
}

namespace WordSetting {

const std::map<EquipmentType, std::vector<WordID>> range = {
    {EquipmentType::Weapon, OrdinaryWords},
    {EquipmentType::Armor, OrdinaryWords},
    {EquipmentType::Boots, OrdinaryWords},
    {EquipmentType::Ring, OrdinaryWords},
};

// Has the same ids as OrdinaryWords, so a new ordinary word needs an entry in both.
const std::map<WordID, EquipmentWord> insType = {
    {WordID::HurtUpWord, HurtUpWord()},
    {WordID::WeaponCritUpWord, WeaponCritUpWord()},
    {WordID::WeaponCritHurtUpWord, WeaponCritHurtUpWord()},
    {WordID::WeaponSpeedUpWord, WeaponSpeedUpWord()},
};

// Only weapons can get the two words that act on hits.
const std::map<EquipmentType, std::vector<EquipmentWord>> ShiShiWord = {
    {EquipmentType::Weapon, {ShenJiangWord(), JuDuWord(), LiuXueWord()}},
    {EquipmentType::Armor, {ShenJiangWord()}},
    {EquipmentType::Boots, {ShenJiangWord()}},
    {EquipmentType::Ring, {ShenJiangWord()}},
};

const std::map<WordQualify, std::string_view> wordColor = {
    {WordQualify::Normal, "#323232"}, {WordQualify::Green, "lime"},    {WordQualify::Blue, "#0000FF"},
    {WordQualify::Yellow, "yellow"},  {WordQualify::Orange, "orange"}, {WordQualify::Red, "red"},
};

// The same grades as in wordColor, with a hex code for each.
const std::map<WordQualify, std::string_view> wordColor2 = {
    {WordQualify::Normal, "#323232"}, {WordQualify::Green, "#00FF00"},  {WordQualify::Blue, "#0000FF"},
    {WordQualify::Yellow, "#FFFF00"}, {WordQualify::Orange, "#FFA500"}, {WordQualify::Red, "#FF0000"},
};

// Ordinary words have no entry, which sends ColoredName to the colour of the grade.
const std::map<WordType, std::string_view> wordTitleColor = {{WordType::ShiShi, "#FF69B4"}};

// A grade that the table lacks is shown in white.
std::string Colored(WordQualify grade, std::string_view text) {
    const auto color = wordColor.find(grade);
    return Markup::Color(color == wordColor.end() ? "white" : color->second, text);
}

std::string ColoredName(const IEquipmentWord& word) {
    const auto color = wordTitleColor.find(word.WordType());
    return color == wordTitleColor.end() ? Colored(word.Level(), word.Name())
                                         : Markup::Color(color->second, word.Name());
}

} // namespace WordSetting
