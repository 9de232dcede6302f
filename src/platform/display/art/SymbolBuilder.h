#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

struct SymbolNode;

/// Makes the display objects of a symbol.
class SymbolBuilder {
public:
    static void dress(Sprite& sprite, std::string_view symbol);
    static void addChildren(Sprite& sprite, const SymbolNode& node);
    /// Gives a group's art, name and placement to the object that takes its place.
    static void handOver(Sprite& group, Sprite& replacement);

private:
    static Ref<DisplayObject> buildGroup(const SymbolNode& node);
    static Ref<DisplayObject> buildText(const SymbolNode& node);
    static void place(DisplayObject& object, const Matrix& matrix);
};

} // namespace corvane
