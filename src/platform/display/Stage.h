#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class DamageTracker;
class KeyboardInput;
class PointerInput;
class TextField;

/// The root of the display list. Pointer and key events end here, so this is where to listen to all of them.
class Stage : public Sprite {
public:
    static constexpr EventType<> RESIZE{"resize"};
    static constexpr EventType<> POINTER_LEAVE{"pointerLeave"};

    enum class ScaleMode {
        NoScale, ///< A stage unit is a window unit, and the stage is as large as the window.
        ShowAll  ///< The stage keeps its design size and is scaled to fit the window.
    };
    enum class Align { TopLeft, Top, Center };
    /// Kept for whoever asks; everything is always rasterised at device pixels.
    enum class Quality { Low, High };

    /// Becomes the current stage for as long as it lives. The window starts at the design size.
    Stage(double designWidth, double designHeight);
    ~Stage() override;

    static Stage& current();
    static bool exists();

    double stageWidth() const { return stageRect().width; }
    double stageHeight() const { return stageRect().height; }
    /// The window's size in device pixels.
    double fullScreenWidth() const { return _window.width; }
    double fullScreenHeight() const { return _window.height; }

    void setScaleMode(ScaleMode mode);
    void setAlign(Align align);
    Quality quality() const { return _quality; }
    void setQuality(Quality quality) { _quality = quality; }
    void setColor(Color color);

    /// The input field that takes the keys, or none.
    Ref<TextField> focus() const;
    void setFocus(const Ref<TextField>& field);

    // The rest is for whoever shows the stage: a window, the driver or a test.

    PointerInput& pointer() { return *_pointer; }
    KeyboardInput& keyboard() { return *_keyboard; }
    DamageTracker& damage() { return *_damage; }

    /// In device pixels, of which `pixelRatio` make a window unit.
    void setWindowSize(double width, double height, double pixelRatio = 1);
    const Rect& windowRect() const { return _window; }
    Rect stageRect() const;
    /// From stage coordinates to device pixels.
    Matrix viewMatrix() const;

    bool needsPaint() const;
    /// Repaints what has changed on a canvas that still holds the previous frame, and returns those areas.
    std::vector<Rect> paint(Canvas& canvas);

private:
    void viewChanged();

    const Rect _design;
    Rect _window;
    double _pixelRatio = 1;
    ScaleMode _scaleMode = ScaleMode::ShowAll;
    Align _align = Align::Center;
    Quality _quality = Quality::High;
    Color _color = 0x000000;
    std::unique_ptr<PointerInput> _pointer;
    std::unique_ptr<KeyboardInput> _keyboard;
    std::unique_ptr<DamageTracker> _damage;
};

} // namespace corvane
