#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class ImageLoader;
class SwipePanePaginated;
class TapButton;
class Value;

/// The plans on offer, page by page. It raises its tiles' PlanEvent::EVENT_SHOW_PLAN_DETAIL again.
class PlansPanel : public Sprite {
public:
    explicit PlansPanel(Ref<ImageLoader> imageLoader) : _imageLoader(std::move(imageLoader)) {}

    void updatePlans(const Value& records);

protected:
    void construct() override;

private:
    void createPane();
    void createPaging();
    void showPage(int page);
    void updateArrows();

    const Ref<ImageLoader> _imageLoader;
    Ref<SwipePanePaginated> _pane;
    Ref<TapButton> _btnPrev;
    Ref<TapButton> _btnNext;
};

} // namespace corvane
