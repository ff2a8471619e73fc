/*
 * Builds a chain of timed steps and plays a copy of it, which the Stage advances once a frame
 * until it is over.
 */
#include "platform/ui/Tween.h"

#include "platform/ui/Stage.h"

#include <cmath>

// At half time Out has covered 0.5 * 1.5 = 0.75 of the way, and InOut 0.25 * 2 = 0.5.
double Tween::Eased(Ease ease, double t) {
    switch (ease) {
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::Linear: break;
    }
    return t;
}

Tween& Tween::To(const char* property, double target, float seconds, Ease ease) {
    steps.push_back({{{property, target}}, seconds, ease});
    return *this;
}

// Needs an earlier To or Wait, because it extends the last step.
Tween& Tween::With(const char* property, double target) {
    steps.back().tracks.push_back({property, target});
    return *this;
}

Tween& Tween::Wait(float seconds) {
    steps.push_back({{}, seconds, Ease::Linear});
    return *this;
}

Tween& Tween::Loop() {
    isLooping = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> handler) {
    onComplete = std::move(handler);
    return *this;
}

void Tween::Play() {
    Stage::Current().tweens.push_back(std::make_unique<Tween>(*this));
}

// Only marks the tweens as over; AdvanceTweens erases them, so a handler may call this while it
// loops.
void Tween::StopAll(const Node& node) {
    for (const std::unique_ptr<Tween>& tween : Stage::Current().tweens) {
        if (tween->node == node)
            tween->current = tween->steps.size();
    }
}

void Tween::Advance(float deltaTime) {
    if (IsOver())
        return;
    Step& step = steps[current];
    if (!isStepBegun) {
        // Read when the step begins, so it starts from wherever the property is by then.
        for (Track& track : step.tracks)
            track.start = node.GetNumber(track.property);
    }
    elapsed += deltaTime;
    isStepBegun = elapsed < step.seconds;
    // A step of 0 seconds takes the 1 and never divides.
    const double progress = isStepBegun ? Eased(step.ease, elapsed / step.seconds) : 1;
    for (const Track& track : step.tracks)
        node.Set(track.property, std::lerp(track.start, track.target, progress));
    if (isStepBegun)
        return;

    // The surplus counts towards the next step: 0.6 seconds into a step of 0.5 leaves 0.1.
    elapsed -= step.seconds;
    if (++current < steps.size())
        return;
    if (isLooping)
        current = 0;
    else if (onComplete)
        onComplete();
}
