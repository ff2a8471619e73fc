/*
 * Both readings count from the system clock's epoch and differ only in their unit.
 */
#include "platform/Clock.h"

#include <chrono>

namespace {

template <class Unit>
int64_t SinceEpoch() {
    return std::chrono::duration_cast<Unit>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

int64_t SystemClock::UnixMilliseconds() const {
    return SinceEpoch<std::chrono::milliseconds>();
}

int64_t SystemClock::Ticks() {
    // One millisecond is 10,000 of these ticks.
    return SinceEpoch<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>();
}
