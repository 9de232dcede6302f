#pragma once

#include "server/economy/Items.h"

namespace corvane::server {

class Call;

/// The params of a reply that has changed the caller's goods of one type: the text, and those goods as they are now.
Value messageWithInventory(Call& call, ItemType type, const std::string& text);

} // namespace corvane::server
