#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/render/RasterId.h"
#include "platform/events/EventDispatcher.h"

#include <optional>
#include <span>
#include <string>

namespace corvane {

class Canvas;
class InteractiveObject;
class Sprite;
class Stage;
struct PaintState;

/// Every pixel moves `amount` of the way to `color` and keeps its own opacity.
struct Tint {
    Color color = 0;
    double amount = 1;

    bool operator==(const Tint&) const = default;
};

/// A node of the display list. Setters ignore NaN and infinity, and one that changes nothing paints nothing.
class DisplayObject : public EventDispatcher {
public:
    /// Raised on an object and then on each of its descendants.
    static constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};

    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Sprite* parent() const { return _parent; }
    /// None while the object is not on the stage. Stage::current() is always there.
    Stage* stage();
    virtual std::span<const Ref<DisplayObject>> children() const { return {}; }
    /// Does nothing without a parent. The parent may have been the last owner.
    void removeFromParent();

    double x() const { return _matrix.tx; }
    double y() const { return _matrix.ty; }
    Point position() const { return {x(), y()}; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPosition(double x, double y);

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { setOrientation(scale, _scaleY, _rotation); }
    void setScaleY(double scale) { setOrientation(_scaleX, scale, _rotation); }
    void setScale(double scale) { setOrientation(scale, scale, _rotation); }

    /// Degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees) { setOrientation(_scaleX, _scaleY, degrees); }

    /// The size of bounds(). Writing it sets the scale; an object without content ignores that.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// The object's own content and all its children, invisible and masked-out ones included, in its own coordinates.
    const Rect& localBounds() const;
    /// The same as its parent sees it.
    Rect bounds() const { return _matrix.map(localBounds()); }

    const Matrix& matrix() const { return _matrix; }
    /// From the object's coordinates to the stage's.
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().map(point); }
    Point globalToLocal(Point point) const { return globalMatrix().inverted().map(point); }
    /// Where the pointer was last seen, in the object's coordinates.
    Point pointerPosition() const;

    /// A transparent object still takes touches; an invisible one does not.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    const std::optional<Tint>& tint() const { return _tint; }
    void setTint(std::optional<Tint> tint);

    /// The mask clips by its geometry, however transparent; it is not painted and takes no touches. It is held weakly
    /// and placed like any other object, so add it to this object or to its parent.
    Ref<DisplayObject> mask() const { return _mask.lock(); }
    void setMask(const Ref<DisplayObject>& mask);
    bool isMask() const { return !_masked.expired(); }

    /// A hint that the object moves more often than it changes, and is worth keeping as a bitmap.
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool cache) { _cacheAsBitmap = cache; }

    /// Whether a touch at this point, in the object's own coordinates, lands on its own content, children aside.
    virtual bool contentContains(Point) const { return false; }
    virtual InteractiveObject* asInteractive() { return nullptr; }

protected:
    virtual Rect contentBounds() const { return {}; }
    virtual void paintContent(Canvas&, const PaintState&) const {}
    /// Paints the content's geometry opaquely, for use as a mask.
    virtual void paintSilhouette(Canvas& canvas, const PaintState& state) const;
    /// Whether the content fills contentBounds(), so that as a mask it needs no more than a clip rectangle.
    virtual bool isRectangular() const { return true; }

    /// To be called before anything that paintContent() or contentBounds() depends on changes.
    void contentWillChange();
    virtual void onMoved() {}

private:
    friend class DamageTracker;
    friend class Graphics;
    friend class MovieClip;
    friend class Renderer;
    friend class Sprite;
    friend class SymbolBuilder;

    void setOrientation(double scaleX, double scaleY, double rotation);
    void placementWillChange();
    void forgetDerivedState();

    std::string _name;
    Sprite* _parent = nullptr;
    Matrix _matrix;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    std::optional<Tint> _tint;
    Weak<DisplayObject> _mask;
    Weak<DisplayObject> _masked;
    int _artFrame = 0; ///< The one frame of its MovieClip on which it shows; 0 for all.
    bool _visible = true;
    bool _cacheAsBitmap = false;

    mutable std::optional<Rect> _localBounds;
    RasterId _rasterId;
    mutable bool _changedSincePaint = true;
    bool _damagePending = false;
};

} // namespace corvane
