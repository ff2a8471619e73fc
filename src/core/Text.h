#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text.
namespace Text {

/// True for one or more ASCII digits and nothing else.
bool IsDigits(std::string_view text);
/// The text without surrounding spaces or a plus sign, if it is a whole number of any size.
std::optional<std::string_view> AsInteger(std::string_view text);
/// Nothing when the text is no whole number or is out of range.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

/// Adds to a count that the profile keeps as digits. Text that is no number counts as 0.
void AddToCounter(std::string& counter, int64_t amount);

std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view FirstCharacter(std::string_view text);
/// The length as the server counts it, in UTF-16 units.
size_t Length(std::string_view text);

} // namespace Text
