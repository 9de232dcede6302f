#pragma once

#include "platform/display/render/GraphicsBackend.h"

namespace corvane {

/// One element of a symbol as it was read from its file: a drawing, a text, or else a group.
struct SymbolNode {
    struct Text {
        std::string content;
        TextFormat format;
        Point anchor; ///< On the baseline; the format's alignment says where along it.
        std::optional<double> width;
        std::optional<double> height;
        bool wraps = false;
        bool isInput = false;
    };

    std::string name;
    Matrix transform;
    double opacity = 1;
    bool visible = true;
    int frame = 0;

    std::shared_ptr<const ArtDrawing> drawing;
    std::optional<Text> text;

    std::string nestedSymbol;
    /// What a group is stretched to.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<Margins> slice;
    std::vector<SymbolNode> children;
};

} // namespace corvane
