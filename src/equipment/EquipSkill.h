#pragma once

#include "core/Polymorphic.h"

#include <cstdint>
#include <string_view>

namespace EquipSkill {

/// The skill of a full set, as one hero has it. Each second of fighting it has a chance to trigger.
class IEquipSkill {
public:
    virtual ~IEquipSkill() = default;

    virtual void Update(float elapsed) = 0;

    virtual void Serialize(Archive& archive) = 0;
    static Polymorphic<IEquipSkill> Create(std::string_view className);
};

/// The timer and the draw that both skills share.
class TimedEquipSkill : public IEquipSkill {
public:
    explicit TimedEquipSkill(int32_t wearerID = 0) : heroID(wearerID) {}

    void Update(float elapsed) override;
    void Serialize(Archive& archive) override;

    float deltaTime = 0; // seconds since the last draw
    int32_t heroID;

private:
    virtual void Trigger() const = 0;
};

/// Sets the boss on fire.
class RongYanZhuoShaoEquipSkill final : public TimedEquipSkill {
public:
    static constexpr std::string_view ClassName = "RongYanZhuoShaoEquipSkill";
    using TimedEquipSkill::TimedEquipSkill;

private:
    void Trigger() const override;
};

/// Adds a stack of fury to the wearer.
class KuangNuEquipSkill final : public TimedEquipSkill {
public:
    static constexpr std::string_view ClassName = "KuangNuEquipSkill";
    using TimedEquipSkill::TimedEquipSkill;

private:
    void Trigger() const override;
};

} // namespace EquipSkill
