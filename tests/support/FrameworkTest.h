/*
 * Helps tests to build sprites from plain boxes or SVG fragments, and keeps the texts of the
 * events they listen for, in the order of arrival.
 */
#pragma once

#include "platform/display/art/SymbolBuilder.h"
#include "platform/display/art/SymbolNode.h"
#include "support/PlatformTest.h"

namespace corvane {

using Texts = std::vector<std::string>;

class FrameworkTest : public PlatformTest {
protected:
    static Ref<Sprite> box(double width, double height, Color color = 0xFF0000) {
        auto sprite = create<Sprite>();
        sprite->graphics().drawRect({0, 0, width, height}, {color});
        return sprite;
    }

    void dress(Sprite& sprite, const std::string& art) {
        // `art` is only the inner elements; the root and its namespace are added here.
        SymbolBuilder::addChildren(sprite,
                                   backend.readSymbol("<svg xmlns='http://www.w3.org/2000/svg'>" + art + "</svg>"));
    }

    /// Notes each of these events in `heard`, by its text.
    template <class... Types>
    void listen(EventDispatcher& source, Types... types) {
        (source.addEventListener(types, call([this, text = types.text] { heard.emplace_back(text); })), ...);
    }

    // Empties the list too, so the next check sees only what was heard since.
    Texts takeHeard() { return std::exchange(heard, {}); }

    Texts heard;
};

} // namespace corvane
