/*
 * Encrypts a save with AES-128 in CBC mode and decrypts it again. Encrypt draws a random vector
 * and puts it in front of the result; Decrypt takes it off again. Both go through Cipher, which
 * derives the key from the password and that same vector, so the vector serves as salt and as
 * initialisation vector. A refusal by OpenSSL becomes std::runtime_error through Check.
 */
#include "core/SaveContainer.h"

#include "core/Global.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace SaveContainer {
namespace {

// AES-128: a block, a key and an initialisation vector are all this long.
constexpr int BlockSize = 16;
// Part of the format: another count derives another key, and existing saves no longer decrypt.
constexpr int KeyIterations = 100;
// OpenSSL takes lengths as int, and the output can be one block longer than the input.
constexpr size_t MaxSize = std::numeric_limits<int>::max() - BlockSize;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Writing through the pointer does not grow the string, so it must have its full size beforehand.
unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void Check(bool succeeded, const char* failure) {
    if (!succeeded)
        throw std::runtime_error(failure);
}

std::array<unsigned char, BlockSize> DeriveKey(std::string_view salt) {
    const std::string_view password = Global::saveSettings.password;
    std::array<unsigned char, BlockSize> key{};
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(salt), BlockSize,
                                 KeyIterations, BlockSize, key.data()) == 1,
          "the key of the save cannot be derived");
    return key;
}

std::string Cipher(Direction direction, std::string_view vector, std::string_view input) {
    Check(input.size() <= MaxSize, "the save is too large");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Check(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, DeriveKey(vector).data(),
                                       Bytes(vector), direction == Direction::Encrypt) == 1,
          "the cipher of the save is not available");

    // Padding adds 1 to 16 bytes: a document of 32 bytes becomes 48.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input),
                           static_cast<int>(input.size())) == 1 &&
              EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail) == 1,
          "the save is damaged");
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

} // namespace

std::string Encrypt(std::string_view document) {
    std::string vector(BlockSize, '\0');
    Check(RAND_bytes(WritableBytes(vector), BlockSize) == 1, "the system gives no random bytes");
    return vector + Cipher(Direction::Encrypt, vector, document);
}

std::string Decrypt(std::string_view container) {
    // One block is the vector, and padding makes even an empty document a full block.
    Check(container.size() >= 2 * BlockSize, "the save is cut short");
    return Cipher(Direction::Decrypt, container.substr(0, BlockSize), container.substr(BlockSize));
}

} // namespace SaveContainer
