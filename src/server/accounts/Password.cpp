/*
 * Turns passwords into salted scrypt hashes and checks later attempts against them. Making and
 * checking share one helper, so an attempt can match only if the stored salt and cost are fed back
 * in unchanged.
 */
#include "server/accounts/Password.h"

#include "platform/data/Base64.h"
#include "platform/data/SecureRandom.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace corvane::server {
namespace {

constexpr int MAX_COST = 20;
constexpr std::uint64_t BLOCK_SIZE = 8;
/// Passes cost time but no memory, of which a server inside the game has little.
constexpr std::uint64_t PASSES = 3;
// scrypt needs about 128 * BLOCK_SIZE * 2^cost bytes, which is 1 GiB at MAX_COST, so raising
// either constant means checking this limit again.
constexpr std::uint64_t MEMORY_LIMIT = 2ull << 30;

std::string scrypt(const std::string& password, const std::string& salt, int cost) {
    std::string hash(32, '\0');
    // The range test comes first because the shift below relies on it.
    if (cost < 1 || cost > MAX_COST ||
        EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), 1ull << cost, BLOCK_SIZE, PASSES, MEMORY_LIMIT,
                       reinterpret_cast<unsigned char*>(hash.data()), hash.size()) != 1)
        throw std::runtime_error("a password could not be hashed");
    return base64::encode(hash);
}

} // namespace

PasswordHash PasswordHash::of(const std::string& password, int cost) {
    const std::string salt = randomToken();
    return {cost, salt, scrypt(password, salt, cost)};
}

bool PasswordHash::matches(const std::string& password) const {
    const std::string attempt = scrypt(password, salt, cost);
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must agree first.
    // Its time does not depend on where they differ.
    return attempt.size() == hash.size() && CRYPTO_memcmp(attempt.data(), hash.data(), hash.size()) == 0;
}

} // namespace corvane::server
