/*
 * Looks up the records of the block's resources by id and makes picture addresses from them.
 */
#include "game/block/data/BlockData.h"

#include "game/block/data/CorvaneBlockSystem.h"

namespace corvane {

std::map<int, Value>& BlockData::resourceData() {
    static std::map<int, Value> table;
    return table;
}

Value BlockData::getResourceData(int id) {
    // Searching with find leaves the table unchanged, whereas operator[] would add an entry for an
    // unknown id.
    const auto found = resourceData().find(id);
    return found == resourceData().end() ? Value() : found->second;
}

std::string BlockData::getResourceImage(int id) {
    const Value resource = getResourceData(id);
    return resource.isNothing() ? std::string() : CorvaneBlockSystem::resourcePrefix() + resource["image"].toText();
}

} // namespace corvane
