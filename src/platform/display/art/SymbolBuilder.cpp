/*
 * Turns a tree of symbol nodes into display objects. dress() looks up a symbol and addChildren()
 * walks its nodes, building a shape, a text field or a group for each. Groups recurse, both into
 * their own children and, through dress(), into a nested symbol. handOver() later moves a finished
 * group's contents and state to another sprite.
 */
#include "platform/display/art/SymbolBuilder.h"

#include "platform/display/TextField.h"
#include "platform/display/art/ArtShape.h"
#include "platform/display/art/SymbolNode.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace corvane {
namespace {

TextField::AutoSize autoSizeFrom(TextAlign anchor) {
    switch (anchor) {
    case TextAlign::Center: return TextField::AutoSize::Center;
    case TextAlign::Right: return TextField::AutoSize::Right;
    default: return TextField::AutoSize::Left;
    }
}

/// From a text's anchor on its baseline to the top left corner of its field.
Point cornerFromAnchor(const TextFormat& format, double width) {
    // The text begins one gutter inside the box, so both the ascent and the gutter lie above the
    // baseline: an ascent of 12 gives -14. Right-aligned at a width of 80, x is -78, which puts
    // the end of the text, not of the box, on the anchor.
    const double top = -GraphicsBackend::current().ascent(format) - TextField::GUTTER;
    switch (format.align) {
    case TextAlign::Center: return {-width / 2, top};
    case TextAlign::Right: return {TextField::GUTTER - width, top};
    default: return {-TextField::GUTTER, top};
    }
}

} // namespace

void SymbolBuilder::dress(Sprite& sprite, std::string_view symbol) {
    const SymbolNode* root = GraphicsBackend::current().symbol(symbol);
    if (!root)
        throw std::logic_error("there is no symbol named " + std::string(symbol));
    addChildren(sprite, *root);
}

void SymbolBuilder::addChildren(Sprite& sprite, const SymbolNode& node) {
    for (const SymbolNode& child : node.children) {
        // A shape gets the slice of the node that holds it, not of its own node, because ArtShape
        // undoes the scale of its parent.
        const auto object = child.drawing ? create<ArtShape>(child.drawing, node.slice)
                            : child.text  ? buildText(child)
                                          : buildGroup(child);
        object->setName(child.name);
        object->setAlpha(child.opacity);
        // Frames 0 and 1 show at first; objects of later frames start hidden.
        object->setVisible(child.visible && child.frame <= 1);
        object->_artFrame = child.frame;
        if (InteractiveObject* interactive = object->asInteractive())
            interactive->setMouseEnabled(!child.name.empty());
        sprite.addChild(object);
        sprite._hasArt = true;
    }
}

Ref<DisplayObject> SymbolBuilder::buildGroup(const SymbolNode& node) {
    const auto group = create<Sprite>();
    group->_isArtGroup = true;
    if (!node.nestedSymbol.empty())
        dress(*group, node.nestedSymbol);
    addChildren(*group, node);
    // Must come before the sizes below, since place() overwrites the scales.
    place(*group, node.transform);
    if (node.width)
        group->setWidth(*node.width);
    if (node.height)
        group->setHeight(*node.height);
    return group;
}

Ref<DisplayObject> SymbolBuilder::buildText(const SymbolNode& node) {
    const SymbolNode::Text& text = *node.text;
    const auto field = create<TextField>(text.format);
    field->setText(text.content);
    field->setWordWrap(text.wraps);
    field->setMultiline(text.wraps);
    field->setInput(text.isInput);
    // The text and wrapping are set by now, as the measured width depends on them. The height
    // follows the width because wrapped lines depend on it. A text 50 wide gets a box of 54.
    field->setWidth(text.width ? *text.width : field->textWidth() + 2 * TextField::GUTTER);
    field->setHeight(text.height ? *text.height : field->textHeight() + 2 * TextField::GUTTER);
    place(*field, node.transform * Matrix::translation(text.anchor + cornerFromAnchor(text.format, field->width())));
    // Comes last, once box and position are final. A field with a given width keeps its box unless
    // it wraps and has no given height.
    if (!text.width || (text.wraps && !text.height))
        field->setAutoSize(autoSizeFrom(text.format.align));
    return field;
}

void SymbolBuilder::place(DisplayObject& object, const Matrix& matrix) {
    // An axis-aligned matrix keeps its signs: a = -1, d = 1 stays a scaleX of -1 without rotation,
    // where the general formulas would give a scaleY of -1 and 180 degrees. The matrix is stored
    // whole as well, since scales and a rotation cannot express a skew.
    const double scaleX = matrix.isAxisAligned() ? matrix.a : std::hypot(matrix.a, matrix.b);
    object._matrix = matrix;
    object._scaleX = scaleX;
    object._scaleY = matrix.isAxisAligned() ? matrix.d : (matrix.a * matrix.d - matrix.b * matrix.c) / scaleX;
    object._rotation = matrix.isAxisAligned() ? 0 : std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi;
}

void SymbolBuilder::handOver(Sprite& group, Sprite& replacement) {
    // Runs over a copy, so that moving a child cannot disturb the list being read.
    for (const auto& child : std::vector(group._children))
        replacement.addChild(child);
    replacement._hasArt = group._hasArt;
    replacement._artFrame = group._artFrame;
    replacement.setName(group.name());
    replacement.setAlpha(group.alpha());
    replacement.setVisible(group.visible());
    place(replacement, group.matrix());
}

} // namespace corvane
