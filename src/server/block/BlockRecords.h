#pragma once

#include "server/block/Block.h"

// Blocks and plans as replies describe them. Lengths of time are in minutes there, and moments in seconds.
namespace corvane::server {

/// Its size, what it costs to expand, and its buildings.
Value blockRecord(const Block& block, Time now);

/// Every plan, whether or not the player can build it yet.
Value planRecords();

} // namespace corvane::server
