#pragma once

#include <stdexcept>

/// One check of a model's Validate: throws std::runtime_error with the fault unless the state is sound.
inline void Require(bool isSound, const char* fault) {
    if (!isSound)
        throw std::runtime_error(fault);
}
