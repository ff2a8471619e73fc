#pragma once

#include "core/Enums.h"
#include "core/Polymorphic.h"

#include <string>
#include <string_view>

/// Timed effects on the boss. The live ones are in Boss::bossDebufs, where the battle ticks them.
namespace Debuf {

class IDebuf {
public:
    virtual ~IDebuf() = default;

    virtual std::string Name() const = 0;
    virtual void Update(float dt) = 0;
    /// Runs on every trigger, also while the debuff is still on.
    virtual void Start() = 0;
    virtual bool IsFinish() const = 0;
    virtual void OnFinished() = 0;

    virtual void Serialize(Archive& archive) = 0;
    static Polymorphic<IDebuf> Create(std::string_view className);
};

/// The lava burn: for five seconds it takes 0.3 % of the boss's remaining hit points every second.
class RongYanZhuoShao : public IDebuf {
public:
    static constexpr std::string_view ClassName = "RongYanZhuoShao";

    explicit RongYanZhuoShao(int32_t source = 0) : heroID(source) {}

    std::string Name() const override { return "熔岩灼烧"; }
    void Update(float dt) override;
    void Start() override;
    bool IsFinish() const override { return collapse < 0; }
    void OnFinished() override {}
    void Serialize(Archive& archive) override;

    int32_t id = static_cast<int32_t>(Define::EquipSkill::RongYanZhuoShao);
    double collapse = 0;  // seconds left
    double deltaTime = 0; // gathered toward the next burn
    double interval = 1;
    int32_t level = 0; // only saved
    int32_t heroID;    // whose set started it

private:
    void Active() const;
};

} // namespace Debuf

/// Fills Global::debufPool.
void RegisterDebuf();

namespace Util {

std::string GetDebufName(int32_t id);

} // namespace Util
