#include "game/surgeon/model/UserPreset.h"

#include <algorithm>
#include <cmath>

namespace corvane {

void UserPreset::setData(const Value& record) {
    id = record["id"].toNumber();
    last_saved = record["last_saved"];
    _selected = record["is_active"].looselyEquals(1);
    // A preset that was never saved may come with an empty list, or with nothing, for its data.
    const auto entries = record["data"];
    _data = entries.isRecord() ? entries : Value::record(entries.members());
}

Value UserPreset::getLayer(std::string_view layerID) {
    auto entry = _data[layerID];
    if (!entry.isRecord())
        return {};
    const double offset = entry["ypos"].toNumber();
    entry.set("ypos", std::isnan(offset) ? 0 : std::clamp(offset, -MAX_OFFSET, MAX_OFFSET));
    return entry;
}

void UserPreset::setSelected(bool selected) {
    _selected = selected;
    dispatchEvent(SELECTED_CHANGED);
}

} // namespace corvane
