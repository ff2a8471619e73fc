#pragma once

#include "core/Enums.h"

#include <optional>
#include <string>
#include <vector>

struct TitleProp {
    Define::PropType type{};
    int32_t percent = 0;
};

/// A named rank. Its props are data only: nothing applies them.
struct Title {
    std::string name;
    int32_t probility = 0;
    Define::QualityType qualityType{};
    std::vector<TitleProp> props;
};

/// The player's titles. They are neither saved nor worn.
class TitleModel {
public:
    /// Adds the built-in title to Global::titleModel, which it makes on first use, and grants it.
    static void Init();

    std::optional<Title> equipTitle;
    /// Those that the player holds.
    std::vector<Title> titles;
    /// Every title that exists.
    std::vector<Title> titleStore;
};
