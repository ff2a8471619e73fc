#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Collects what the game logs during a test.
namespace LogWatch {

void Start();
void Clear();

/// Removes the lines that hold `text`, of any level, and returns how many there were.
int Take(std::string_view text);
std::vector<std::string> TakeErrors();

} // namespace LogWatch
