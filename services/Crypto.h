#pragma once

#include <optional>
#include <string>
#include <string_view>

// Each throws std::runtime_error when OpenSSL fails.
namespace Services {

std::string RandomBytes(size_t count);
/// scrypt, which takes 32 MB for about a tenth of a second.
std::string HashPassword(std::string_view password, std::string_view salt);
/// HMAC-SHA256 as hex digits.
std::string Hmac(std::string_view key, std::string_view text);
/// Takes as long wherever the two differ.
bool AreSameSecret(std::string_view a, std::string_view b);

/// Undoes Base64 and then AES-256 in ECB mode; nothing when the text was not made that way with this key.
std::optional<std::string> DecryptBase64(std::string_view text, std::string_view key);

} // namespace Services
