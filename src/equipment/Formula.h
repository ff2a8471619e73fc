#pragma once

#include <cstdint>
#include <string_view>

class Archive;
class SqlRow;

/// One material of a recipe. The rows that share an `itemID` make that item.
struct Formula {
    static constexpr std::string_view TableName = "Formula";
    static Formula FromRow(const SqlRow& row);

    void Serialize(Archive& archive);

    int32_t id = 0;
    int32_t itemID = 0;
    int32_t meterialID = 0;
};
