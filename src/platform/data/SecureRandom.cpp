/*
 * Draws bytes from OpenSSL's generator and throws if it fails, so no caller receives the
 * zero-filled buffer.
 */
#include "platform/data/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace corvane {

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("the system has no randomness to give");
    return bytes;
}

std::string randomToken() {
    std::string token = randomBytes(32);
    // Each random byte gives its low four bits, so 32 bytes make 128 bits.
    for (char& digit : token)
        digit = "0123456789abcdef"[digit & 0xF];
    return token;
}

} // namespace corvane
