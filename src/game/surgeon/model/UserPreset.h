#pragma once

#include "platform/data/Value.h"
#include "platform/events/EventDispatcher.h"

namespace corvane {

/// A saved avatar: for each layer id an entry with the layer's offset `ypos` and its chosen `elements`.
class UserPreset : public EventDispatcher {
public:
    /// Raised whenever the flag is written, also with the value that it has.
    static constexpr EventType<> SELECTED_CHANGED{"selected_changed"};
    static constexpr double MAX_OFFSET = 20;

    explicit UserPreset(const Value& record) { setData(record); }

    void setData(const Value& record);
    const Value& data() const { return _data; }

    /// Undefined when there is no entry. The entry's offset is brought into range, in the preset itself too.
    Value getLayer(std::string_view layerID);
    void setLayer(std::string_view layerID, Value entry) { _data.set(layerID, std::move(entry)); }

    bool selected() const { return _selected; }
    void setSelected(bool selected);

    double id = 0;
    Value last_saved;

private:
    Value _data;
    bool _selected = false;
};

} // namespace corvane
