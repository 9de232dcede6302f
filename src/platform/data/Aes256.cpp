/*
 * Encrypts one 16-byte block with OpenSSL's AES-256 in ECB mode, which for a single block is the
 * bare cipher.
 */
#include "platform/data/Aes256.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace corvane::aes256 {

Block encryptBlock(const Key& key, const Block& block) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Block encrypted{};
    int written = 0;
    if (!cipher || EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr) != 1 ||
        EVP_EncryptUpdate(cipher.get(), encrypted.data(), &written, block.data(), static_cast<int>(block.size())) != 1)
        throw std::runtime_error("AES-256 is not available");
    // EVP_EncryptUpdate has already put out the full block; a final call would only add a block of
    // padding.
    return encrypted;
}

} // namespace corvane::aes256
