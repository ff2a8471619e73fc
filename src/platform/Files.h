#pragma once

#include <string>
#include <string_view>

/// Whole-file operations. Each throws std::system_error when it fails.
namespace Files {

bool Exists(const std::string& path);
std::string Read(const std::string& path);

/// Replaces the file so that a crash or a full disk leaves either all of the old bytes or all of the new.
/// The bytes go first to a temporary file beside it, `<path>.tmp`, or `<path>.1.tmp` and `<path>.2.tmp`
/// when a folder is in the way.
void WriteAtomically(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);

} // namespace Files
