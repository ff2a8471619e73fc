/*
 * Wraps OpenSSL for random bytes, password hashes, keyed digests and decryption. Failures go two
 * ways: library calls that ought to succeed pass through Require, which throws, while text that
 * does not decode or decrypt gives nullopt.
 */
#include "services/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Services {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("a cryptographic operation failed");
}

// Each 4 characters decode to 3 bytes, and a length that is no multiple of 4 is refused. "QQ=="
// comes back as 3 bytes, of which 2 are cut to leave "A". Empty text decodes to 0 bytes and gives
// nothing.
std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
    if (size <= 0)
        return std::nullopt;
    // OpenSSL counts the padding as data.
    bytes.resize(size - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
    return bytes;
}

} // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Buffer(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    // With less the allocator would keep the work area, once for each worker, instead of giving it back.
    constexpr uint64_t Cost = 32768;
    constexpr uint64_t BlockSize = 8;
    constexpr uint64_t Parallelism = 1;
    // The work area is 128 * 32768 * 8 bytes, which is 32 MiB, and scrypt needs a little more
    // beside it, so a limit of exactly 32 MiB would make the call fail.
    constexpr uint64_t MemoryLimit = 64 << 20;
    constexpr size_t HashBytes = 32;
    std::string hash(HashBytes, '\0');
    Require(EVP_PBE_scrypt(password.data(), password.size(), Bytes(salt), salt.size(), Cost, BlockSize,
                           Parallelism, MemoryLimit, Buffer(hash), hash.size()) == 1);
    return hash;
}

std::string Hmac(std::string_view key, std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    Require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(),
                 digest.data(), nullptr));
    // Two digits for each byte keep leading zeros, 10 becoming "0a", so the result has 64
    // characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool AreSameSecret(std::string_view a, std::string_view b) {
    // The sizes must match first, since CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<std::string> DecryptBase64(std::string_view text, std::string_view key) {
    const std::optional<std::string> cipher = FromBase64(text);
    if (!cipher)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    // The call takes no key length and reads 32 bytes, so the key must have that many.
    Require(aes && EVP_DecryptInit_ex(aes.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr) == 1);
    std::string plain(cipher->size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int size = 0;
    int lastSize = 0;
    // Update holds back the last block and Final strips its padding: 32 bytes of cipher give 16,
    // then at most 15. Bad padding or a partial block fails in Final.
    if (!EVP_DecryptUpdate(aes.get(), Buffer(plain), &size, Bytes(*cipher),
                           static_cast<int>(cipher->size())) ||
        !EVP_DecryptFinal_ex(aes.get(), Buffer(plain) + size, &lastSize))
        return std::nullopt;
    plain.resize(size + lastSize);
    return plain;
}

} // namespace Services
