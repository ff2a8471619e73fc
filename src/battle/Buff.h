#pragma once

#include "core/Enums.h"
#include "core/Polymorphic.h"

#include <string>
#include <string_view>

/// Timed effects on a hero. The live ones are in Hero::heroBuffs, where the battle ticks them.
namespace Buff {

class IBuff {
public:
    virtual ~IBuff() = default;

    virtual std::string Name() const = 0;
    virtual void Update(float deltaTime) = 0;
    /// Runs on every trigger, also while the buff is still on.
    virtual void Start() = 0;
    virtual bool IsFinish() const = 0;
    virtual void OnFinished() = 0;

    virtual void Serialize(Archive& archive) = 0;
    static Polymorphic<IBuff> Create(std::string_view className);
};

/// Fury: each trigger adds half of the hero's attack, up to five stacks, and gives it five more seconds.
class BuffKuangNu : public IBuff {
public:
    static constexpr std::string_view ClassName = "BuffKuangNu";

    explicit BuffKuangNu(int32_t owner = 0) : heroID(owner) {}

    std::string Name() const override { return "狂怒"; }
    void Update(float deltaTime) override { collapse -= deltaTime; }
    void Start() override;
    bool IsFinish() const override { return collapse < 0; }
    void OnFinished() override;
    void Serialize(Archive& archive) override;

    int32_t id = static_cast<int32_t>(Define::EquipSkill::KuangNu);
    double collapse = 0; // seconds left
    int32_t heroID;
    int32_t level = 0; // stacks
};

} // namespace Buff

/// Fills Global::buffPool.
void RegisterEquipSkill();
