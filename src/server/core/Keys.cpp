/*
 * Issues random keys and later traces a key back to its player. A lookup hashes the text it is
 * given and searches for the digest, so issuing and looking up must hash alike. The kind is part
 * of the search, so a session key does not pass as a block key. Both ways test the ban, which thus
 * also stops keys issued before it.
 */
#include "server/core/Keys.h"

#include "platform/data/Base64.h"
#include "platform/data/SecureRandom.h"
#include "server/core/World.h"

#include <openssl/sha.h>

namespace corvane::server {
namespace {

constexpr Int KEYS_KEPT = 32;

std::string digestOf(const std::string& key) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                reinterpret_cast<unsigned char*>(digest.data())))
        throw std::runtime_error("SHA-256 is not available");
    return base64::encode(digest);
}

void requireNotBanned(World& world, Id player) {
    require(!world.db.exists("SELECT 1 FROM players WHERE id = ? AND banned", player), "User banned");
}

} // namespace

std::string issueKey(World& world, Id player, KeyKind kind) {
    requireNotBanned(world, player);
    std::string key = randomToken();
    world.db.run("INSERT INTO keys (digest, player, kind) VALUES (?, ?, ?)", digestOf(key), player, int(kind));
    // Runs after the insert, so the new key counts among the 32 kept: a 33rd makes the one with
    // the lowest id go. LIMIT -1 sets no limit, but SQLite takes an OFFSET only after a LIMIT.
    world.db.run(R"(DELETE FROM keys WHERE id IN
                        (SELECT id FROM keys WHERE player = ? AND kind = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                 player, int(kind), KEYS_KEPT);
    return key;
}

Id ownerOfKey(World& world, const std::string& key, KeyKind kind) {
    const Id player =
        world.db.integer("SELECT player FROM keys WHERE digest = ? AND kind = ?", digestOf(key), int(kind));
    require(player != 0, "Invalid session key");
    requireNotBanned(world, player);
    return player;
}

} // namespace corvane::server
