#pragma once

#include "core/Outcome.h"
#include "equipment/Equipment.h"

#include <set>

/// Refining one item: its ordinary words are rolled again for diamonds. A locked word stays as it is, and
/// doubles the price.
class Refining {
public:
    explicit Refining(ItemSerial item) : serial(item) {}

    /// The word that never varies is not worth a lock.
    static bool CanLock(Define::WordID word) { return word != Define::WordID::WeaponCritUpWord; }
    bool IsLocked(Define::WordID word) const { return lockWordMap.contains(word); }
    void SetLocked(Define::WordID word, bool isLocked);

    int32_t GetCost() const;
    /// Whether a refine would throw away a word of this grade or a better one.
    bool IsNotice(Define::WordQualify grade) const;

    Outcome CanJingLian() const;
    /// Announces ReflushEquipInBag, and now and then uploads the save.
    Outcome JingLian() const;

    const ItemSerial serial;

private:
    std::set<Define::WordID> lockWordMap;
};

// The pity counters. For each number of locked words, the profile counts the refines since each rare grade
// last came out.
namespace Util {

/// Whether the grade is overdue.
bool IsBD(int32_t wordCount, Define::WordQualify qualify);
void AddBD(int32_t wordCount, Define::WordQualify qualify);
void DeleteBD(int32_t wordCount, Define::WordQualify qualify);

} // namespace Util
