#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    double size = 16;
    Color color = 0xFFFFFF;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

/// What a stretch of text has differently from its field's format.
struct TextStyle {
    std::optional<Color> color;
    std::optional<double> size;
    std::optional<Color> background;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

struct StyledRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    TextStyle style;

    bool operator==(const StyledRange&) const = default;
};

struct RichText {
    /// Longer texts are cut: shaping them would hold up the program, and no screen could show them.
    static constexpr std::size_t MAX_LENGTH = 10'000;

    std::u32string characters;
    /// Where ranges overlap, the later one wins.
    std::vector<StyledRange> ranges;

    bool operator==(const RichText&) const = default;
};

} // namespace corvane
