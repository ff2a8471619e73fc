#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

/// A new mask. Masks never draw from the rules' generator.
uint64_t NextMask();

/// A number that does not lie in memory as itself, so that a memory scanner cannot find it by its value.
template <class T>
class Masked {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Masked(T value = T()) : mask(NextMask()) {
        std::memcpy(words.data(), &value, sizeof value);
        for (uint64_t& word : words)
            word ^= mask;
    }

    T Get() const {
        Words plain = words;
        for (uint64_t& word : plain)
            word ^= mask;
        T value;
        std::memcpy(static_cast<void*>(&value), plain.data(), sizeof value);
        return value;
    }

    Masked& operator+=(T amount) { return *this = Get() + amount; }
    Masked& operator-=(T amount) { return *this = Get() - amount; }

private:
    using Words = std::array<uint64_t, (sizeof(T) + 7) / 8>;

    uint64_t mask;
    Words words{};
};
