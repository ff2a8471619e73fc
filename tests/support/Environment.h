#pragma once

#include "core/Text.h"

#include <cstdlib>

/// How the scripts of the long runs tell a test its seed and its length.
inline int NumberFromEnvironment(const char* name, int otherwise) {
    const char* const text = std::getenv(name);
    return text ? Text::ParseInt32(text).value() : otherwise;
}
