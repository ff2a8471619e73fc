/*
 * Parses whole numbers strictly and measures UTF-8 text by its byte patterns, without decoding it.
 * The parsers share Parse, where AsInteger checks the form and std::from_chars the range. Returned
 * views point into the caller's text and must not outlive it.
 */
#include "core/Text.h"

#include "core/Saturate.h"

#include <algorithm>
#include <charconv>

namespace Text {
namespace {

template <class Integer>
std::optional<Integer> Parse(std::string_view text) {
    // std::from_chars accepts neither leading spaces nor a plus sign, so AsInteger removes both
    // first.
    const std::optional<std::string_view> digits = AsInteger(text);
    Integer value = 0;
    if (!digits || std::from_chars(digits->data(), digits->data() + digits->size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

bool ContinuesCharacter(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// A lead byte from 0xF0 begins a four-byte character, which takes two UTF-16 units.
bool StartsSurrogatePair(unsigned char byte) {
    return byte >= 0xF0;
}

} // namespace

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::string_view> AsInteger(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    // A lone sign leaves empty text here, which IsDigits refuses.
    if (!IsDigits(text.substr(text.front() == '+' || text.front() == '-' ? 1 : 0)))
        return std::nullopt;
    return text.substr(text.front() == '+' ? 1 : 0);
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    return Parse<int32_t>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

void AddToCounter(std::string& counter, int64_t amount) {
    counter = std::to_string(SaturatingAdd(ParseInt64(counter).value_or(0), amount));
}

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string_view FirstCharacter(std::string_view text) {
    size_t size = 1;
    while (size < text.size() && ContinuesCharacter(text[size]))
        ++size;
    return text.substr(0, size);
}

// A four-byte character counts 4 - 3 + 1 = 2, a three-byte one 3 - 2 = 1.
size_t Length(std::string_view text) {
    return text.size() - std::count_if(text.begin(), text.end(), ContinuesCharacter) +
           std::count_if(text.begin(), text.end(), StartsSurrogatePair);
}

} // namespace Text
