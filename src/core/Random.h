#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The one generator of the rules. Every draw takes exactly one of its outputs and maps it by the arithmetic
// here, so a stored seed gives the same rolls on every machine.
namespace Util {

/// From `min` up to but not including `max`; `min` when the range is empty.
int32_t RandomRange(int32_t min, int32_t max);
/// From `min` to `max`, both included.
int32_t RangeRight(int32_t min, int32_t max);
/// From `min` to `max`, both included.
float RandomFloat(float min, float max);
/// From 0 to 99.
int32_t HundredRand();

/// How many outputs the generator has given since the process began, for tests that count the work of the
/// rolls rather than time it.
uint64_t DrawsSoFar();

void SetSeed(int32_t seed);
/// A seed from the device's clock.
int32_t ClockSeed();
void RandomSeed();

template <class List>
int32_t RandomIndex(const List& list) {
    return RandomRange(0, static_cast<int32_t>(list.size()));
}

/// Takes `num` elements out of the list, or as many as it has, in the order they are drawn.
template <class T>
std::vector<T> RandomTake(std::vector<T>& list, int num) {
    std::vector<T> taken;
    for (; num > 0 && !list.empty(); --num) {
        const auto drawn = list.begin() + RandomIndex(list);
        taken.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return taken;
}

template <class T>
std::vector<T> RandomChoose(std::vector<T> list, int num) {
    return RandomTake(list, num);
}

/// Swaps each element with one drawn from the whole list. The slight bias is part of the game's odds.
void Shuffle(std::vector<int>& list);

} // namespace Util
