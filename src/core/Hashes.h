#pragma once

#include <string>
#include <string_view>

namespace Util {

/// As 32 lower-case hex digits.
std::string Md5Sum(std::string_view text);
/// Throws std::runtime_error when the file cannot be read.
std::string FileMD5(const std::string& path);

/// The id of a new character.
std::string GenUID();

} // namespace Util
