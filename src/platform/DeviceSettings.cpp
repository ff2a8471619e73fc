/*
 * Reads a number from the stored text: "12px" gives 12, "abc" gives 0.
 */
#include "platform/DeviceSettings.h"

#include <charconv>

int DeviceSettings::GetInt(std::string_view key) const {
    const std::string text = GetString(key);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
