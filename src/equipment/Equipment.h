#pragma once

#include "core/ChangeOrder.h"
#include "core/Define.h"
#include "core/SkillModelItem.h"
#include "equipment/IEquipmentWord.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class SqlRow;

/// Tells one item from every other, the twins of its row included.
using ItemSerial = uint64_t;

/// One item: a row of the game data, what was rolled for it when it was found, and what the player has done
/// to it since. It lies either in the bag or in one hero's slot.
class Equipment final : public ChangeOrder {
public:
    static constexpr std::string_view TableName = "Equipment";
    static Equipment FromRow(const SqlRow& row);
    /// The row with this id, not yet rolled.
    static std::optional<Equipment> FindRow(int32_t id);

    /// Rolls a fresh row into an item: its quality, and then the five steps below.
    void InitProps();
    /// Sets the enhancement cap, raises the level for the round being fought and marks a set piece.
    void InitPrepare();
    void InitBaseProp();
    void InitWords();
    void InitShiShiWord();
    void InitSkills();

    /// Smelts: rolls the base props again.
    void RongLian() { InitBaseProp(); }
    /// Refines: rolls the ordinary words again, all but the fixed ones, and steps the pity counters.
    void JingLian(const std::set<Define::WordID>& fixedWords);

    /// All four props as enhancement has raised them; 0 for those that the item lacks.
    std::map<Define::PropType, Decimal> props() const;
    Decimal Prop(Define::PropType prop) const;
    /// Applies the words to a hero's running totals, each on top of the one before.
    void CollectWords(std::map<Define::PropType, BigInt>& wordsProp) const;
    /// The value of an ordinary or epic word; 0 when the item lacks it.
    int32_t WordValue(Define::WordID word) const;
    /// With what the party's smiths add.
    int32_t EnhanceCap() const;
    /// In the colour of its quality, as a sentence shows it: shortened as Markup::PlainName shortens.
    std::string ColoredName() const;

    void SetOrder(int32_t newOrder) override { order = newOrder; }
    int32_t GetOrder() const override { return order; }

    void Serialize(Archive& archive);
    /// Throws std::runtime_error for a loaded item that could not be played.
    void Validate() const;

    /// Not saved. A copy keeps it, and so stands for the same item.
    ItemSerial serial = NextSerial();
    /// A copy that is an item of its own, as the row read again would be.
    Equipment Another() const {
        Equipment copy = *this;
        copy.serial = NextSerial();
        return copy;
    }

    int32_t id = 0; // of its row
    int32_t level = 0;
    std::string name;
    std::string imgName;
    Define::EquipmentType type{};
    bool isFind = false; // whether a search can turn it up
    int32_t suitID = 0;  // a Define::SuitID, or 0
    int32_t order = 0;   // the player's sort number
    Define::QualityType qualityLevel = Define::QualityType::Normal;
    int32_t enhanceLevel = 0;
    int32_t maxEnhanceLevel = 0;
    int32_t equipToHero = 0; // the wearer's id, or 0
    bool isLock = false;     // a locked item is never decomposed
    std::map<Define::PropType, Decimal> baseProps;
    std::vector<Define::WordID> words; // the words of saves before 1.2.3
    std::vector<EquipmentWord> words2;
    std::vector<EquipmentWord> shishiWord;
    std::vector<SkillModelItem> skills;

private:
    static ItemSerial NextSerial();
    void RollQuality();
};

/// The rolls of the base props.
namespace EquipmentHelper {

using PropHandler = Decimal (*)(const Equipment&);

extern const std::map<Define::PropType, PropHandler> EquipmentPropHandlerMap;
/// By how many times its level's value a quality raises a prop.
extern const std::map<Define::QualityType, Define::Range> QualityMuilty;
/// The hero skills that an epic item can carry, in ascending order.
extern const std::vector<Define::SkillID> ShiShiSkills;

} // namespace EquipmentHelper

namespace Util {

Decimal QueryEquipAttack(int32_t level);
/// How many ordinary words an item of this quality has.
Define::Range QueryEquipPropWordRange(Define::QualityType quality);
/// The fraction that an enhancement level adds to a prop.
double QueryEnhanceProp(Define::PropType prop, int32_t enhanceLevel);
/// The stones that the step up to `enhanceLevel` costs.
int64_t QueryEnhanceCost(int32_t level, int32_t enhanceLevel);
/// The enhancement levels that skills add to every cap.
int32_t GetExtraEnhanceTimes();

/// The stones that decomposing returns for an item's enhancement, for its quality, and for both.
int64_t QueryEnhanceRecycle(int32_t level, int32_t enhanceLevel);
int64_t QueryQualityRecycle(const Equipment& equip);
int64_t QueryRecycle(const Equipment& equip);

/// The item's picture, below "Texture/Game/Item/".
std::string GetEquipmentPath(const Equipment& equip);

} // namespace Util
