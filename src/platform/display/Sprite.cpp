/*
 * Keeps both directions of the tree in step: a sprite shares ownership of its children, ordered
 * back to front, and each child has a plain pointer to its parent that adding, removing and the
 * destructor maintain. Arrival on the stage is announced from the parent downward, once the links
 * are in place. Art is put on by name, and a plain art group gives way to a typed sprite at the
 * same index when one is asked for.
 */
#include "platform/display/Sprite.h"

#include "platform/display/PointerInput.h"
#include "platform/display/Stage.h"
#include "platform/display/art/SymbolBuilder.h"
#include "platform/display/render/GraphicsBackend.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace corvane {
namespace {

void announceOnStage(const Ref<DisplayObject>& object) {
    // A copy: the listeners may rearrange the children.
    const std::vector children(object->children().begin(), object->children().end());
    object->dispatchEvent(DisplayObject::ADDED_TO_STAGE);
    // A listener may have removed a child from the copied list in the meantime; it is skipped if
    // it is off the stage.
    for (const auto& child : children)
        if (child->stage())
            announceOnStage(child);
}

} // namespace

// Children may outlive the sprite through other references, and their parent pointers would
// dangle.
Sprite::~Sprite() {
    for (const auto& child : _children)
        child->_parent = nullptr;
}

int Sprite::childIndex(const Ref<DisplayObject>& child) const {
    const auto found = std::find(_children.begin(), _children.end(), child);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Sprite::contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->parent();
    return object != nullptr;
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    const auto* container = dynamic_cast<const Sprite*>(child.get());
    // Adding a sprite to itself or to something below it would close a loop, and walks along
    // parent() would not end.
    if (!child || (container && container->contains(this)))
        throw std::logic_error("a sprite can hold neither nothing nor itself");

    const bool isNewHere = child->_parent != this;
    // The child itself is counted here, so the last index is numChildren() - 1: the top one of
    // three, added again at 3, is already in place.
    if (!isNewHere && childIndex(child) == std::clamp(index, 0, numChildren() - 1))
        return;
    child->removeFromParent();
    // The index counts after the removal: moving A to 2 in A, B, C leaves B, C and then gives B,
    // C, A.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    child->placementWillChange();
    if (isNewHere && stage())
        announceOnStage(child);
}

// Taken by value, because removeAllChildren() passes an element of _children itself, which the
// erase destroys.
void Sprite::removeChild(Ref<DisplayObject> child) {
    if (!child || child->_parent != this)
        return;
    child->placementWillChange();
    child->_parent = nullptr;
    // From the top, where removeAllChildren() takes them.
    _children.erase(std::find(_children.rbegin(), _children.rend(), child).base() - 1);
}

void Sprite::removeAllChildren() {
    while (!_children.empty())
        removeChild(_children.back());
}

void Sprite::setTouchable(bool touchable) {
    setMouseEnabled(touchable);
    setMouseChildren(touchable);
}

void Sprite::startDrag(std::optional<Rect> range) {
    Stage::current().pointer().startDrag(*this, range);
}

void Sprite::stopDrag() {
    Stage::current().pointer().stopDrag(*this);
}

void Sprite::loadSymbol(std::string_view symbol) {
    if (!_hasArt)
        SymbolBuilder::dress(*this, symbol);
}

bool Sprite::hasSymbol(std::string_view symbol) {
    return GraphicsBackend::current().symbol(symbol) != nullptr;
}

Ref<DisplayObject> Sprite::findChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->name() == name)
            return child;
    // Direct children win over nested ones of the same name. Only unnamed art groups are searched,
    // so names inside other sprites stay their own.
    for (const auto& child : _children) {
        const auto* group = child->name().empty() ? dynamic_cast<const Sprite*>(child.get()) : nullptr;
        if (auto found = group && group->_isArtGroup ? group->findChild(name) : nullptr)
            return found;
    }
    return nullptr;
}

void Sprite::replaceArtGroup(const Ref<DisplayObject>& group, const Ref<Sprite>& replacement) {
    auto* plain = dynamic_cast<Sprite*>(group.get());
    if (!plain || !plain->_isArtGroup)
        failForChild(group->name());

    Sprite& holder = *group->parent();
    const int index = holder.childIndex(group);
    holder.removeChild(group);
    SymbolBuilder::handOver(*plain, *replacement);
    // Construction ends before the replacement is added, so an ADDED_TO_STAGE from that step finds
    // it fully constructed.
    finishConstruction(*replacement);
    holder.addChildAt(replacement, index);
}

void Sprite::failForChild(std::string_view name) const {
    throw std::logic_error(std::string(typeid(*this).name()) + " has no child \"" + std::string(name) +
                           "\" of the kind asked for");
}

} // namespace corvane
