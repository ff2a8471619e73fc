#pragma once

#include "core/Define.h"
#include "core/Polymorphic.h"

#include <map>
#include <string>
#include <vector>

class Equipment;

namespace WordSetting {
enum class WordType : int32_t { Normal, ShiShi };
}

/// An affix word of an item. An ordinary word raises one prop of the wearer by an amount that its grade
/// fixes; an epic word, which only epic items carry, has an effect of its own.
class IEquipmentWord {
public:
    virtual ~IEquipmentWord() = default;

    virtual Define::WordID GetId() const = 0;
    /// The first roll, when the word is put on an item.
    virtual void Init(Equipment& equip) = 0;
    virtual std::string Name() const = 0;
    virtual std::string Desc() const = 0;
    /// Whether the word suits a slot. Generation goes by WordSetting::range instead.
    virtual bool Valid(Define::EquipmentType type) const = 0;
    /// Applies the word to a hero's running totals.
    virtual void Prop(std::map<Define::PropType, BigInt>& totals) const = 0;
    virtual Define::WordQualify Level() const = 0;
    /// Changes the grade and leaves the value.
    virtual void SetLevel(Define::WordQualify qualify) = 0;
    /// Runs on every hit of the wearer.
    virtual void Attack(Define::AttackInfo& info) = 0;
    virtual WordSetting::WordType WordType() const = 0;
    /// The number that the description shows.
    virtual int32_t PropNum() const = 0;
    /// Rolls grade and value afresh.
    virtual void RandomProp() = 0;
    /// Takes a grade that the refine pity guarantees.
    virtual void BaoDi(Define::WordQualify qualify) = 0;

    virtual void Serialize(Archive& archive) = 0;
    static Polymorphic<IEquipmentWord> Create(std::string_view className);
};

using EquipmentWord = Polymorphic<IEquipmentWord>;

/// Which words an item can carry, and how they are shown.
namespace WordSetting {

/// The most enhancement levels that the master smith's word adds to an item's cap.
inline constexpr int32_t MostShenJiangEnhance = 20;

/// The ordinary words of each slot.
extern const std::map<Define::EquipmentType, std::vector<Define::WordID>> range;
/// Each ordinary word before any roll. A copy is a new word.
extern const std::map<Define::WordID, EquipmentWord> insType;
/// The epic words of each slot, likewise.
extern const std::map<Define::EquipmentType, std::vector<EquipmentWord>> ShiShiWord;

/// The colour of a grade in text, and on the stars of an item's cell.
extern const std::map<Define::WordQualify, std::string_view> wordColor;
extern const std::map<Define::WordQualify, std::string_view> wordColor2;
/// The colour that a word's name takes in place of its grade's.
extern const std::map<WordType, std::string_view> wordTitleColor;

/// The text in the colour of the grade.
std::string Colored(Define::WordQualify grade, std::string_view text);
std::string ColoredName(const IEquipmentWord& word);

} // namespace WordSetting
