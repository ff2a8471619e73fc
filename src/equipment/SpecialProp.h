#pragma once

#include "core/Enums.h"
#include "core/SqliteService.h"

/// An extra prop of an item, as the game data lists it. No rule reads the table.
struct SpecialProp {
    static constexpr std::string_view TableName = "SpecialProp";
    static SpecialProp FromRow(const SqlRow& row) {
        return {row.Int("id"), row.Int("itemID"), static_cast<Define::PropType>(row.Int("type")),
                row.Int("num")};
    }

    int32_t id = 0;
    int32_t itemID = 0;
    Define::PropType type{};
    int32_t num = 0;
};
