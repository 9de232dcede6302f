#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class KeyboardEvent;
class TextField;

/// Asks for the name of a player whose block to visit, and raises BlockSearchEvent::EVENT_SEARCH_GO with it.
class BlockSearchBox : public Sprite {
public:
    /// The player wants it closed.
    static constexpr EventType<> EVENT_HIDE{"eventHide"};

    explicit BlockSearchBox(const Rect& searchBounds) : _searchBounds(searchBounds) {}

    /// Makes it active, and gives the field the focus.
    void show();
    /// Makes it inactive, and forgets what was typed.
    void hide();

protected:
    void construct() override;

private:
    void layOut();
    void showPlaceholder(double alpha);
    void onFocusIn();
    void onFocusOut();
    void onKeyDown(KeyboardEvent& event);
    void search();
    void askToHide() { dispatchEvent(EVENT_HIDE); }

    const Rect _searchBounds;
    Ref<TextField> _txtSearch;
};

} // namespace corvane
