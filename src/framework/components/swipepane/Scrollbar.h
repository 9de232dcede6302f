#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace corvane {

class Bitmap;
class SwipePane;

/// A thin bar that shows, while a vertical pane is pressed, which part of its content is in the window.
///
/// A change of layout only hides the thumb; it is measured and drawn when it is next shown. Filling a long list so
/// costs one drawing, not one for each row.
class Scrollbar : public Sprite {
public:
    /// The bar keeps to this window, whatever becomes of the pane's.
    void init(SwipePane& pane, const Rect& maskRect);
    /// Stops listening to the pane.
    void kill();

    double barWidth() const { return _style.width; }
    void setBarWidth(double width);
    /// Shows from the next change of layout on.
    void setColors(Color color, double alpha = 0.6) { _style.fill = {color, alpha}; }

    /// None before it is first shown, and when all the content fits the window.
    const Ref<Bitmap>& thumb() const { return _thumb; }

    /// Both shorten the thumb, and the lower one its travel.
    double paddingTop = 0;
    double paddingBottom = 0;

protected:
    virtual void addEventHandlers(SwipePane& pane);
    virtual void contentDragHandler() { showBar(); }
    virtual void contentReleaseHandler() { hideBar(); }
    virtual void contentMoveHandler();

    void showBar();
    void hideBar();
    void positionThumb();

private:
    struct Style {
        Fill fill{0x000000, 0.25};
        double width = 8;
    };

    void contentResized();
    double measurePane() const;
    void drawThumb(const Style& style);
    void fadeThumb(double alpha, double seconds);

    Weak<SwipePane> _pane;
    Rect _maskRect;
    Style _style;
    std::optional<Style> _styleToDraw;
    Ref<Bitmap> _thumb;
    double _targetScrollHeight = 0;
    double _barScrollHeight = 0;
    bool _shown = false;
    Tween _fade;
};

} // namespace corvane
