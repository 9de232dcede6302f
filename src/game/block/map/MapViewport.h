#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace corvane {

class PointerEvent;

/// The part of the map that moves: it zooms in steps, follows a drag within a range, and tells a tap from a drag.
class MapViewport : public Sprite {
public:
    /// `mapBounds` is the area that it fills, in its parent's coordinates. It is not clipped to that.
    explicit MapViewport(const Rect& mapBounds) : _mapBounds(mapBounds) {}

    int zoomStage() const { return _zoomStage; }
    void setZoomStage(int stage);
    void zoomIn() { setZoomStage(_zoomStage + 1); }
    void zoomOut() { setZoomStage(_zoomStage - 1); }

    /// A suspended map follows no gesture. It starts so.
    virtual void setSuspend(bool suspend);

protected:
    void construct() override;
    void centre();
    /// Of the gesture under way, or the last one.
    bool hasDragged() const { return _hasDragged; }

    /// In cells.
    virtual int longerSide() const = 0;
    virtual void onZoomed() = 0;
    /// Whether a drag that begins now moves the map.
    virtual bool canPan() const = 0;
    /// A press and release on that object without a drag between them.
    virtual void onTap(const EventDispatcher& target) = 0;

private:
    static constexpr std::array ZOOM_VALUES{0.5, 0.7, 1.0, 1.5, 2.0, 3.0};
    static constexpr int FIRST_ZOOM_STAGE = 2;

    void repositionBG();
    void onPress(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onRelease(const PointerEvent& event);
    void endGesture();

    const Rect _mapBounds;
    /// Transparent. It lets a press anywhere in the area start a drag.
    Ref<Sprite> _bg;
    int _zoomStage = FIRST_ZOOM_STAGE;
    Point _clickLoc;
    bool _hasDragged = false;
    bool _suspend = true;
};

} // namespace corvane
