#pragma once

#include "core/Define.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// One floating text of the battle.
struct HurtText {
    enum class Tone { Plain, Crit, Effect, Assist, Miss };
    enum class Anchor { Boss, Pointer, FloatPoint };

    /// Never markup.
    std::string text;
    Tone tone = Tone::Plain;
    bool pops = true;
    Anchor anchor = Anchor::Boss;
    /// Counted from 0.
    int floatPoint = 0;
    /// The hero's name in `text`, if it has one, which may be shortened where room is short.
    std::string name;
};

/// Decides which hits get a floating text and what it says, by the player's settings: hits may be summed by
/// the second, small ones left out, and only the heroes that have a float point are shown at all.
class HurtTexts {
public:
    using Sink = std::function<void(const HurtText&)>;

    explicit HurtTexts(Sink sink) : show(std::move(sink)) {}

    /// `now` is the game time in seconds.
    void Add(const Define::AttackInfo& hit, float now);
    /// Shows the sums that are still waiting for another hit.
    void FlushSums();

    void ReloadFloatPoint();
    void addFloatPoint(int32_t heroID);
    /// How many heroes show their hits.
    int FloatPoints() const { return static_cast<int>(floatContainer.size()); }

private:
    void addHurtText(const Define::AttackInfo& info) const;

    Sink show;
    std::map<int32_t, int> floatContainer;             // by hero id
    std::map<int32_t, Define::AttackInfo> attackStore; // by hero id
};
