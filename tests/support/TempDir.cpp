/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * owner.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string MakeFolder() {
    // mkdtemp writes the final name over the six X's, so the string must be writable.
    std::string pattern = std::filesystem::temp_directory_path() / "emberwatch-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

} // namespace

TempDir::TempDir() : path(MakeFolder()) {}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure there, where an exception would leave the
    // destructor and end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
