/*
 * Makes MD5 digests of text and files, and builds new character ids from the same digest.
 */
#include "core/Hashes.h"

#include "core/GameTime.h"
#include "core/Random.h"
#include "platform/Files.h"
#include "platform/Machine.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>
#include <stdexcept>

namespace Util {

std::string Md5Sum(std::string_view text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    // Two padded digits a byte keep the length at 32; a byte of 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string FileMD5(const std::string& path) {
    try {
        return Md5Sum(Files::Read(path));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("md5file() fail, error:{}", error.what()));
    }
}

std::string GenUID() {
    // The random part tells apart ids made on one device within the same second. It takes one draw
    // from the shared generator, so it shifts the rolls that follow.
    return Md5Sum(fmt::format("{}{}{:.7G}", Machine::Current().deviceID, DateTimeToTimestamp(DeviceTime()),
                              RandomFloat(0, 0x1p63f)));
}

} // namespace Util
