#pragma once

#include <cstdint>

/// The device's clock. The player can set it, so no timer of the game relies on it: see TimeManager.
class Clock {
public:
    virtual ~Clock() = default;

    virtual int64_t UnixMilliseconds() const = 0;
    /// A count of 100 ns ticks that differs from call to call. Seeds come from it.
    virtual int64_t Ticks() = 0;
};

class SystemClock final : public Clock {
public:
    int64_t UnixMilliseconds() const override;
    int64_t Ticks() override;
};
