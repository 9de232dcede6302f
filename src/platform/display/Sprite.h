#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/InteractiveObject.h"

#include <string_view>

namespace corvane {

/// A container of display objects, with a vector drawing of its own behind them.
class Sprite : public WithGraphics<InteractiveObject> {
public:
    ~Sprite() override;

    std::span<const Ref<DisplayObject>> children() const override { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// -1 for an object that is no child.
    int childIndex(const Ref<DisplayObject>& child) const;
    /// Whether `object` is this sprite or lies anywhere below it.
    bool contains(const DisplayObject* object) const;

    /// Puts the object on top, taking it from its former parent, and returns it. `name` is how tools find it.
    template <class T>
    Ref<T> addChild(Ref<T> child, std::string_view name = {}) {
        if (!name.empty())
            child->setName(std::string(name));
        addChildAt(child, numChildren());
        return child;
    }
    /// Index 0 is the back; one out of range means the nearer end. A child that is here already just moves.
    void addChildAt(Ref<DisplayObject> child, int index);
    /// None, or an object that is no child, is no error.
    void removeChild(Ref<DisplayObject> child);
    void removeAllChildren();

    /// Off: a touch on any child has this sprite as its target.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    /// Sets mouseEnabled and mouseChildren together. With both off, touches pass through to what lies behind.
    void setTouchable(bool touchable);
    /// Whether hits on the content count for the container although the sprite takes no touches, as a bitmap's do.
    virtual bool actsAsPicture() const { return false; }

    /// Shows the hand cursor.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool enabled) { _buttonMode = enabled; }

    /// Follows the pointer at the present offset, with position() held inside `range`. On an axis where the range has
    /// a negative size it does not move. One sprite is dragged at a time.
    void startDrag(std::optional<Rect> range = {});
    void stopDrag();

    /// Adds the art of that name as children; a name without art is a logic error. The first art that a sprite gets
    /// is the one it keeps, so a subclass or createWithSymbol() can dress it before its base does.
    void loadSymbol(std::string_view symbol);
    static bool hasSymbol(std::string_view symbol);

    /// The child of that name, also inside unnamed groups of the art. A plain group of the art becomes a `T` when it
    /// is first asked for as one, and then runs `T::construct()`. A missing child is a logic error.
    template <class T = Sprite>
    Ref<T> child(std::string_view name) {
        auto found = optionalChild<T>(name);
        if (!found)
            failForChild(name);
        return found;
    }

    template <class T = Sprite>
    Ref<T> optionalChild(std::string_view name) {
        const auto found = findChild(name);
        auto typed = std::dynamic_pointer_cast<T>(found);
        if constexpr (std::is_base_of_v<Sprite, T> && std::is_default_constructible_v<T>) {
            if (found && !typed) {
                typed = std::make_shared<T>();
                replaceArtGroup(found, typed);
            }
        }
        return typed;
    }

private:
    friend class SymbolBuilder;

    Ref<DisplayObject> findChild(std::string_view name) const;
    void replaceArtGroup(const Ref<DisplayObject>& group, const Ref<Sprite>& replacement);
    [[noreturn]] void failForChild(std::string_view name) const;

    std::vector<Ref<DisplayObject>> _children;
    bool _mouseChildren = true;
    bool _buttonMode = false;
    bool _hasArt = false;
    bool _isArtGroup = false;
};

/// Like create(), for an object that wears the art of that name: `createWithSymbol<TabButton>("BlueButton")`.
template <class T = Sprite, class... Args>
Ref<T> createWithSymbol(std::string_view symbol, Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    object->loadSymbol(symbol);
    finishConstruction(*object);
    return object;
}

} // namespace corvane
