#pragma once

#include "core/Enums.h"
#include "platform/ui/Node.h"

/// How a page tells the tutorial what the player has done, without knowing the shell.
class Tutorial {
public:
    /// Moves on if the tutorial is running and is at `step`. `nextTarget` is the control that the next step
    /// points at, for a step that has none of its own.
    static void Done(Define::GuideStep step, const Node& nextTarget = {}) {
        if (_instance)
            _instance->OnDone(step, nextTarget);
    }

protected:
    Tutorial() { _instance = this; }
    virtual ~Tutorial() { _instance = nullptr; }

    virtual void OnDone(Define::GuideStep step, const Node& nextTarget) = 0;

private:
    static inline Tutorial* _instance = nullptr;
};
