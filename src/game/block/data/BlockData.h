#pragma once

#include "platform/data/Value.h"
#include "platform/display/Geometry.h"

#include <map>
#include <string>

namespace corvane {

/// The table of the block's resources, which the whole block shares. Making a BlockData empties it.
class BlockData {
public:
    static constexpr Color COLOR_ERROR = 0xD33438;
    static constexpr Color COLOR_CONSTRUCTION = 0xFFCC00;

    BlockData() { resourceData().clear(); }

    /// `data` has "id", "name", "image" and "amount".
    static void setResource(int id, Value data) { resourceData()[id] = std::move(data); }
    static Value getResourceData(int id);
    // Both are empty for an unknown id.
    static std::string getResourceName(int id) { return getResourceData(id)["name"].toText(); }
    static std::string getResourceImage(int id);

private:
    static std::map<int, Value>& resourceData();
};

} // namespace corvane
