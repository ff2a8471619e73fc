#pragma once

#include "platform/Clock.h"

#include <atomic>

/// A clock that moves only when it is told to, and hands out the same seeds on every run.
class ManualClock final : public Clock {
public:
    ManualClock(int64_t unixSeconds, int32_t seed) : milliseconds(unixSeconds * 1000), ticks(seed) {}

    int64_t UnixMilliseconds() const override { return milliseconds; }
    int64_t Ticks() override { return ticks += TicksPerReading; }

    void Advance(int64_t addedMilliseconds) { milliseconds += addedMilliseconds; }

private:
    // Large, so that neighbouring seeds do not give the same readings one step apart.
    static constexpr int64_t TicksPerReading = 1'000'003;

    /// The local services read this on their own threads.
    std::atomic<int64_t> milliseconds;
    int64_t ticks;
};
