#pragma once

/// Gathers step time and fires once a period. It restarts at 0, so the remainder is dropped.
class Interval {
public:
    explicit Interval(float periodSeconds) : period(periodSeconds) {}

    /// Fires on the step that reaches the period.
    bool Reaches(float deltaTime) { return Restart((gathered += deltaTime) >= period); }
    /// Fires on the first step beyond the period.
    bool Passes(float deltaTime) { return Restart((gathered += deltaTime) > period); }

    void Reset() { gathered = 0; }

private:
    bool Restart(bool isDue) {
        if (isDue)
            Reset();
        return isDue;
    }

    float period;
    float gathered = 0;
};
