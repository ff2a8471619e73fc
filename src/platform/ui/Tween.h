#pragma once

#include "platform/ui/Node.h"

/// Moves numeric properties of an item ("x", "y", "scale", "opacity", "rotation", or one that its template
/// declares) through a sequence of steps, on game time. It ends silently when the item is destroyed.
///
///     Tween(text).To("y", top, 2).To("opacity", 0, 1).OnComplete([text] { text.Destroy(); }).Play();
class Tween {
public:
    enum class Ease { Linear, Out, InOut };

    explicit Tween(Node item) : node(std::move(item)) {}

    /// A step that starts when the one before it has ended.
    Tween& To(const char* property, double target, float seconds, Ease ease = Ease::Out);
    /// A further property that moves during the last step.
    Tween& With(const char* property, double target);
    Tween& Wait(float seconds);
    /// Starts over after the last step, until it is stopped.
    Tween& Loop();
    Tween& OnComplete(std::function<void()> handler);
    void Play();

    /// Leaves the properties where they are, and calls no completion handler.
    static void StopAll(const Node& node);
    /// How far a step has moved its properties, from 0 to 1, once `progress` of its time has passed.
    static double Eased(Ease ease, double progress);

private:
    friend class Stage;

    struct Track {
        const char* property;
        double target;
        double start = 0;
    };
    struct Step {
        std::vector<Track> tracks;
        float seconds;
        Ease ease;
    };

    void Advance(float deltaTime);
    bool IsOver() const { return current >= steps.size() || !node.IsAlive(); }

    Node node;
    std::vector<Step> steps;
    std::function<void()> onComplete;
    bool isLooping = false;
    size_t current = 0;
    bool isStepBegun = false;
    float elapsed = 0;
};
