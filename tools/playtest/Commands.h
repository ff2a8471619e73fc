#pragma once

#include <string>
#include <string_view>

class Driver;

/// Carries out one line of playtest's input and returns its answer, one line of JSON. docs/playtest.md lists
/// the commands.
std::string RunCommand(Driver& driver, std::string_view line);

/// Whether the line is the command `quit`, after which playtest reads no more of its input.
bool IsQuit(std::string_view line);
