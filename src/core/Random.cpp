/*
 * Draws all of the rules' random numbers from one shared generator. The integer ranges go through
 * Draw, and both it and RandomFloat take one output from Next, which also counts it.
 */
#include "core/Random.h"

#include "platform/Clock.h"
#include "platform/Machine.h"

#include <pcg_random.hpp>

#include <algorithm>

namespace Util {
namespace {

pcg32 generator;
uint64_t draws = 0;

uint32_t Next() {
    ++draws;
    return generator();
}

/// One of the `count` numbers from `first` on.
int32_t Draw(int32_t first, int64_t count) {
    // Scales a 32-bit output to the range: with a count of 100, an output of 2147483648 gives 50.
    // A negative count becomes 0 and yields `first`, but still uses up a draw.
    const uint64_t offset = (Next() * static_cast<uint64_t>(std::max<int64_t>(count, 0))) >> 32;
    return static_cast<int32_t>(first + static_cast<int64_t>(offset));
}

} // namespace

int32_t RandomRange(int32_t min, int32_t max) {
    return Draw(min, int64_t{max} - min);
}

int32_t RangeRight(int32_t min, int32_t max) {
    return Draw(min, int64_t{max} - min + 1);
}

float RandomFloat(float min, float max) {
    // Dividing by the largest output makes the fraction reach exactly 1, so `max` itself can come
    // up.
    const double fraction = Next() / static_cast<double>(pcg32::max());
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

int32_t HundredRand() {
    return RandomRange(0, 100);
}

uint64_t DrawsSoFar() {
    return draws;
}

void SetSeed(int32_t seed) {
    // Restarts the sequence but leaves `draws` counting on.
    generator.seed(static_cast<uint32_t>(seed));
}

int32_t ClockSeed() {
    return static_cast<int32_t>(Machine::Current().clock.Ticks());
}

void RandomSeed() {
    SetSeed(ClockSeed());
}

void Shuffle(std::vector<int>& list) {
    for (int& element : list)
        std::swap(element, list[RandomIndex(list)]);
}

} // namespace Util
