#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

/// The options of a program, each of the form `--name value`. Throws std::invalid_argument, with `usage` as
/// its text, for any other argument.
std::map<std::string, std::string>
ReadOptions(int argc, char** argv, std::initializer_list<std::string_view> names, const char* usage);
