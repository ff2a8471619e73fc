#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class T>
class Masked;

/// A document that is not JSON, or a value that does not fit its field.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads or writes one JSON value, for saves and for the server's records alike. A record lists its fields
/// once, for both directions:
///
///     void Mail::Serialize(Archive& archive) {
///         archive.Field("title", title).Field("items", items);
///     }
///
/// A member that is missing or null keeps its default, an unknown one is ignored, and one of the wrong type
/// throws ArchiveError.
class Archive {
public:
    using Visitor = std::function<void(Archive&)>;

    static std::string Write(const Visitor& visit);
    static void Read(std::string_view json, const Visitor& visit);

    bool IsReading() const { return isReading; }

    template <class T>
    Archive& Field(std::string_view name, T& value) {
        if (std::optional<Archive> member = Member(name))
            member->Value(value);
        return *this;
    }

    /// This object's member; nothing when it is being read and has none.
    std::optional<Archive> Member(std::string_view name);

    void Value(bool& value);
    void Value(int32_t& value);
    void Value(int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Value(Enum& value) {
        auto number = static_cast<int32_t>(value);
        Value(number);
        if (isReading)
            value = static_cast<Enum>(number);
    }

    /// Big integers, decimals and times travel as text.
    template <class T>
    requires requires(std::string text) { T::Parse(text); }
    void Value(T& value) {
        std::string text = isReading ? "" : value.ToString();
        Value(text);
        if (!isReading)
            return;
        std::optional<T> parsed = T::Parse(text);
        if (!parsed)
            Fail("a number or a time as text");
        value = std::move(*parsed);
    }

    template <class Record>
    requires requires(Record record, Archive archive) { record.Serialize(archive); }
    void Value(Record& record) {
        BeginObject();
        record.Serialize(*this);
    }

    template <class T>
    void Value(Masked<T>& masked) {
        T plain = masked.Get();
        Value(plain);
        if (isReading)
            masked = plain;
    }

    template <class T>
    void Value(std::optional<T>& optional) {
        if (isReading)
            optional.emplace();
        if (optional)
            Value(*optional);
    }

    template <class T>
    void Value(std::vector<T>& list) {
        const size_t size = BeginArray(list.size());
        if (isReading)
            list = std::vector<T>(size);
        for (size_t index = 0; index < size; ++index)
            Element(index).Value(list[index]);
    }

    /// A list whose elements stand alone: one that does not read, or for which `check` throws
    /// std::runtime_error, is left out and handed to `dropped` with its index and the fault; the others are
    /// kept in their order. It is written as any list.
    template <class T, class Check, class Dropped>
    void ReadableElements(std::vector<T>& list, Check check, Dropped dropped) {
        const size_t size = BeginArray(list.size());
        if (!isReading) {
            for (size_t index = 0; index < size; ++index)
                Element(index).Value(list[index]);
            return;
        }
        list.clear();
        for (size_t index = 0; index < size; ++index) {
            T element{};
            try {
                Element(index).Value(element);
                check(element);
            } catch (const std::runtime_error& fault) {
                dropped(index, fault);
                continue;
            }
            list.push_back(std::move(element));
        }
    }

    /// A table is an object keyed by the digits of its keys.
    template <class Key, class T>
    void Value(std::map<Key, T>& table) {
        BeginObject();
        if (isReading) {
            table.clear();
            for (const int32_t key : Keys())
                table.try_emplace(static_cast<Key>(key));
        }
        for (auto& [key, value] : table)
            Field(std::to_string(static_cast<int32_t>(key)), value);
    }

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    Archive(nlohmann::ordered_json& value, bool reading, std::string_view memberName)
        : json(&value), isReading(reading), name(memberName) {}

    template <class T>
    void Transfer(T& value, bool fits, std::string_view expected);
    void BeginObject();
    size_t BeginArray(size_t size);
    Archive Element(size_t index);
    std::vector<int32_t> Keys() const;

    nlohmann::ordered_json* json;
    bool isReading;
    std::string_view name;
};

template <class Record>
std::string ToJson(const Record& record) {
    // Writing changes nothing; Serialize is not const only because reading shares it.
    return Archive::Write([&](Archive& archive) { archive.Value(const_cast<Record&>(record)); });
}

/// Throws ArchiveError.
template <class Record>
Record FromJson(std::string_view json) {
    Record record{};
    Archive::Read(json, [&](Archive& archive) { archive.Value(record); });
    return record;
}
