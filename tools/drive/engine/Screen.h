#pragma once

#include "platform/display/Stage.h"

#include <string>
#include <vector>

namespace corvane {

struct ScreenText {
    Rect box; ///< In stage units.
    Color color;
    std::string text; ///< A line break is written \n, and a password as dots.
};

/// What is on the stage at one moment, as someone who looks at it and touches it would find it.
class Screen {
public:
    explicit Screen(Stage& stage);

    /// In reading order. Texts that are hidden, masked out, fully transparent or blank are left out.
    std::vector<ScreenText> texts() const;

    struct Matches {
        std::vector<Point> reachable; ///< Where to touch each, in reading order.
        int covered = 0;
    };
    /// The objects that have this name or show this whole text.
    Matches find(const std::string& target) const;

    struct Target {
        Ref<DisplayObject> object;
        Rect shown;
    };
    /// Whatever a touch could land on if nothing covered it, in the order they are painted.
    std::vector<Target> targets() const;

private:
    struct Item {
        Ref<DisplayObject> object;
        Rect shown; ///< What masks and the stage's edges leave of its bounds.
        double opacity;
        std::string text; ///< Empty unless it is a text that can be seen.
    };

    void collect(const Ref<DisplayObject>& object, Rect window, double opacity);
    std::vector<Item>::const_iterator itemOf(const DisplayObject& object) const;
    bool canBeTouched(const Item& item) const;

    Stage& _stage;
    std::vector<Item> _items; ///< In the order they are painted.
};

} // namespace corvane
