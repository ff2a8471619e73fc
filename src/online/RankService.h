#pragma once

#include <string>
#include <string_view>

namespace Util {

/// Posts the character's statistics to the rank server. Nothing comes back.
void SendRankInfo();

/// AES in ECB mode with PKCS7 padding, as Base64, which is what the rank server reads. A failure is logged
/// and gives no text.
std::string AesEncryptor_Base64(std::string_view text, std::string_view key);

} // namespace Util
