/*
 * Each thread seeds a generator of its own, so no lock is needed.
 */
#include "platform/Masked.h"

#include <random>

uint64_t NextMask() {
    thread_local std::mt19937_64 masks{std::random_device{}()};
    return masks();
}
