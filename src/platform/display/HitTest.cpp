/*
 * Finds the interactive object under a point by walking down the tree, last child first, with the
 * point converted to each object's coordinates on the way. A hit on plain content travels up until
 * a container that takes input claims it. Masks, and sprites whose children take no input, are
 * judged by geometry alone.
 */
#include "platform/display/HitTest.h"

#include "platform/display/Sprite.h"

#include <algorithm>

namespace corvane {
namespace {

struct Hit {
    InteractiveObject* target = nullptr;
    /// Something that is no target was hit, which counts for the nearest container that is one.
    bool onContent = false;
};

class HitTester {
public:
    explicit HitTester(Point onStage) : _onStage(onStage) {}

    Hit test(DisplayObject& object, Point inParent) const {
        const auto local = enter(object, inParent);
        if (!local)
            return {};
        InteractiveObject* interactive = object.asInteractive();
        const bool isTarget = interactive && interactive->mouseEnabled();
        const auto* sprite = dynamic_cast<const Sprite*>(interactive);
        const bool hasTargets = sprite && sprite->mouseChildren();
        // An object with input switched off lets the touch through to whatever lies behind it, but
        // a picture goes on and counts as content.
        if (interactive && !isTarget && !hasTargets && !(sprite && sprite->actsAsPicture()))
            return {};

        const Hit hit = hasTargets ? testChildren(*sprite, *local) : Hit{nullptr, covers(object, *local)};
        // A hit that already has a target leaves onContent false, so a container never replaces a
        // target found inside it.
        return isTarget && hit.onContent ? Hit{interactive} : hit;
    }

private:
    Hit testChildren(const Sprite& sprite, Point local) const {
        bool onContent = false;
        const auto children = sprite.children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // Once content is hit, further plain children add nothing, but an interactive one
            // behind it can still become the target.
            if (onContent && !(*child)->asInteractive())
                continue;
            const Hit hit = test(**child, local);
            if (hit.target)
                return hit;
            onContent = onContent || hit.onContent;
        }
        return {nullptr, onContent || sprite.contentContains(local)};
    }

    /// The point in the object's own coordinates, unless the object cannot be hit there at all.
    std::optional<Point> enter(const DisplayObject& object, Point inParent) const {
        if (!object.visible() || object.isMask() || !object.bounds().contains(inParent))
            return std::nullopt;
        // The mask may have another parent, so its point is worked out from the stage. It is asked
        // directly, as enter() would refuse a mask.
        if (const auto mask = object.mask(); mask && !covers(*mask, mask->globalToLocal(_onStage)))
            return std::nullopt;
        return object.matrix().inverted().map(inParent);
    }

    /// By geometry alone, whatever the input switches below the object say.
    bool covers(const DisplayObject& object, Point local) const {
        const auto children = object.children();
        return object.contentContains(local) || std::any_of(children.begin(), children.end(), [&](const auto& child) {
                   const auto inChild = enter(*child, local);
                   return inChild && covers(*child, *inChild);
               });
    }

    Point _onStage;
};

} // namespace

InteractiveObject* hitTest(DisplayObject& root, Point point) {
    return HitTester(point).test(root, root.parent() ? root.parent()->globalToLocal(point) : point).target;
}

} // namespace corvane
