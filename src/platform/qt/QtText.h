/*
 * Converts UTF-8 by its length, so the text needs no terminating zero.
 */
#pragma once

#include <QString>

#include <string_view>

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
