/*
 * Turns a record into JSON text, or fills one from it, through nlohmann's ordered_json. Write and
 * Read own the document for one visit and hand the visitor an Archive that points into it, so an
 * Archive must not outlive that visit. Member and Element give further Archives for the values
 * below, and Transfer moves a single scalar. A value of the wrong shape ends in Fail, which names
 * the member.
 */
#include "core/Archive.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

using Json = nlohmann::ordered_json;

// Far deeper than any record; the limit keeps a hostile document from exhausting the stack.
constexpr int MaxDepth = 32;

/// Counts the nesting outside the strings. The parser could do it through a callback, but then it looks
/// through the whole of an array at the end of each member, which makes a long list of records take minutes.
void RequireShallow(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (isInString) {
            // In "a\"[" the escaped quote is skipped, so the string goes on and its bracket is not
            // counted.
            if (character == '\\')
                ++at;
            else if (character == '"')
                isInString = false;
        } else if (character == '"') {
            isInString = true;
        } else if (character == '[' || character == '{') {
            if (++depth > MaxDepth)
                throw ArchiveError("the document is nested too deeply");
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
}

Json Parse(std::string_view text) {
    RequireShallow(text);
    // The parser's own message would quote the document, which may hold a password.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
        throw ArchiveError("the document is not JSON");
    return document;
}

template <class Integer>
bool Holds(const Json& json) {
    // The parser stores a non-negative integer as unsigned and a negative one as signed:
    // 3000000000 is unsigned and does not fit int32_t. A number written as 3.0 is neither and is
    // refused.
    if (json.is_number_unsigned())
        return std::in_range<Integer>(json.get<uint64_t>());
    return json.is_number_integer() && std::in_range<Integer>(json.get<int64_t>());
}

} // namespace

std::string Archive::Write(const Visitor& visit) {
    Json document;
    Archive archive(document, false, "document");
    visit(archive);
    // Bytes that are not valid UTF-8 are replaced here; the default handler would throw.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Archive::Read(std::string_view json, const Visitor& visit) {
    Json document = Parse(json);
    Archive archive(document, true, "document");
    visit(archive);
}

std::optional<Archive> Archive::Member(std::string_view memberName) {
    BeginObject();
    const std::string key(memberName);
    // Writing adds the member as null at once; if nothing fills it, as with an empty optional, it
    // reads back as missing. ordered_json keeps members in a vector, so adding another can move
    // this one: finish with a member before asking for the next.
    if (!isReading)
        return Archive((*json)[key], false, memberName);
    const auto member = json->find(key);
    if (member == json->end() || member->is_null())
        return std::nullopt;
    return Archive(*member, true, memberName);
}

template <class T>
void Archive::Transfer(T& value, bool fits, std::string_view expected) {
    if (!isReading)
        *json = value;
    else if (fits)
        value = json->get<T>();
    else
        Fail(expected);
}

void Archive::Value(bool& value) {
    Transfer(value, json->is_boolean(), "true or false");
}

void Archive::Value(int32_t& value) {
    Transfer(value, Holds<int32_t>(*json), "a 32-bit integer");
}

void Archive::Value(int64_t& value) {
    Transfer(value, Holds<int64_t>(*json), "a 64-bit integer");
}

void Archive::Value(float& value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    double wide = value;
    Value(wide);
    // Converting a double outside the float range is undefined, so 1e300 is first brought down to
    // the largest float.
    if (isReading)
        value = static_cast<float>(std::clamp(wide, -Largest, Largest));
}

void Archive::Value(double& value) {
    Transfer(value, json->is_number(), "a number");
}

void Archive::Value(std::string& value) {
    Transfer(value, json->is_string(), "text");
}

void Archive::Fail(std::string_view expected) const {
    throw ArchiveError(fmt::format("\"{}\" should be {}", name, expected));
}

void Archive::BeginObject() {
    if (!isReading && json->is_null())
        *json = Json::object();
    if (!json->is_object())
        Fail("an object");
}

size_t Archive::BeginArray(size_t size) {
    // Makes `size` nulls for Element to fill. When reading, `size` is ignored and the document's
    // own count is returned.
    if (!isReading)
        *json = Json::array_t(size);
    if (!json->is_array())
        Fail("a list");
    return json->size();
}

Archive Archive::Element(size_t index) {
    return {(*json)[index], isReading, name};
}

std::vector<int32_t> Archive::Keys() const {
    std::vector<int32_t> keys;
    for (const auto& [text, value] : json->get_ref<const Json::object_t&>()) {
        int32_t key = 0;
        std::from_chars(text.data(), text.data() + text.size(), key);
        // Writing the key back and comparing refuses "01", "1x" and numbers beyond 32 bits, for
        // which from_chars leaves 0.
        if (std::to_string(key) != text)
            Fail("a table keyed by numbers");
        // Member treats null as missing, so listing such a key would leave a default entry in the
        // table.
        if (!value.is_null())
            keys.push_back(key);
    }
    return keys;
}
