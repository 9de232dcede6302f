#pragma once

#include "framework/components/swipepane/Scrollbar.h"
#include "framework/components/swipepane/SwipePaneScroll.h"

namespace corvane {

/// The scroll pane's bar, which shows from the first movement until the content has come to rest.
class ScrollbarScroll : public Scrollbar {
protected:
    void addEventHandlers(SwipePane& pane) override {
        Scrollbar::addEventHandlers(pane);
        pane.addEventListener(SwipePaneScroll::CONTENT_MOVE_STOP, this, &ScrollbarScroll::contentStopHandler);
    }

    void contentDragHandler() override {}
    void contentReleaseHandler() override {}

private:
    void contentStopHandler() {
        hideBar();
        positionThumb();
    }
};

} // namespace corvane
