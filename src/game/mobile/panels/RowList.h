#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// The rows of a list in display order, with the sprite that shows them. Titles and spacers go straight into `holder`.
template <class Row>
class RowList {
public:
    /// Puts the row into the holder. Filling and placing it is left to the caller.
    Ref<Row> add(Ref<Row> row = create<Row>()) { return _rows.emplace_back(holder->addChild(std::move(row))); }

    /// Empties the holder of everything.
    void clear() {
        _rows.clear();
        holder->removeAllChildren();
    }

    int size() const { return static_cast<int>(_rows.size()); }
    bool empty() const { return _rows.empty(); }
    const Ref<Row>& back() const { return _rows.back(); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    const Ref<Sprite> holder = create<Sprite>();

private:
    std::vector<Ref<Row>> _rows;
};

} // namespace corvane
