#pragma once

#include <string>
#include <string_view>

/// The wrapping of a save, on the disk and in the cloud: a random initialisation vector, then the document
/// under AES. docs/save-format.md describes it.
namespace SaveContainer {

/// Gives different bytes each time.
std::string Encrypt(std::string_view document);
/// Throws std::runtime_error for bytes that are no container of this build.
std::string Decrypt(std::string_view container);

} // namespace SaveContainer
