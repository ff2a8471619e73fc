#pragma once

#include <cstdint>
#include <string>

class Hero;

namespace Suit {

/// A set of four items. Two pieces raise the wearer's attack, three the crit damage too, and all four grant
/// a timed skill.
class IEquipmentSuit {
public:
    virtual ~IEquipmentSuit() = default;

    virtual std::string Name() const = 0;
    /// The set's lines, with those that `count` pieces reach lit up.
    virtual std::string Desc(int32_t count) const = 0;
    /// The pieces of a full set.
    virtual int32_t SuitCount() const = 0;
    /// Raises the hero's finished totals, and grants or takes away the skill.
    virtual void Prop(Hero& hero, int32_t suitCount) const = 0;
};

} // namespace Suit

/// Fills Global::suitPool.
void RegisterSuit();
