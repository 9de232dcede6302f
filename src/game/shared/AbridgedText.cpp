/*
 * Fits a text into a field by trial: each candidate is put into the field itself and measured
 * there. White space is collapsed first, then a binary search looks for the longest beginning that
 * fits together with its ellipsis.
 */
#include "game/shared/AbridgedText.h"

#include "platform/data/Text.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <limits>

namespace corvane {
namespace {

/// More than a few lines can show. It keeps the search short, however long the text.
constexpr std::size_t MAX_CHARACTERS = 400;

// Works on decoded characters, so a later cut cannot split a UTF-8 sequence. Blanks at either end
// shrink to one but do not vanish.
std::u32string withSingleBlanks(std::string_view text) {
    std::u32string characters;
    for (const char32_t character : text::decode(text)) {
        if (!text::isWhitespace(character))
            characters += character;
        else if (!characters.ends_with(U' '))
            characters += U' ';
    }
    return characters;
}

} // namespace

void setAbridgedText(TextField& field, std::string_view text, double maxWidth, double maxHeight) {
    const std::u32string characters = withSingleBlanks(text);
    const auto setAndFits = [&](std::size_t count) {
        field.setText(text::encode(characters.substr(0, count)) + (count < characters.size() ? "…" : ""));
        return field.textWidth() + 2 * TextField::GUTTER <= maxWidth &&
               field.textHeight() + 2 * TextField::GUTTER <= maxHeight;
    };

    std::size_t tooMany = std::min(characters.size(), MAX_CHARACTERS);
    if (setAndFits(tooMany))
        return;
    std::size_t fitting = 0;
    // `tooMany` has failed, and `fitting` has passed or is 0. If 6 of 10 characters fit, the
    // trials are 5, 7 and 6, and the loop ends with 6 and 7 side by side.
    while (fitting + 1 < tooMany) {
        const std::size_t middle = (fitting + tooMany) / 2;
        (setAndFits(middle) ? fitting : tooMany) = middle;
    }
    // The last trial may have been one that failed, so the best count is set again. A count of 0
    // leaves the ellipsis alone.
    setAndFits(fitting);
}

void setAbridgedText(TextField& field, std::string_view text, double maxWidth) {
    setAbridgedText(field, text, maxWidth, std::numeric_limits<double>::infinity());
}

void setAbridgedText(TextField& field, std::string_view text) {
    setAbridgedText(field, text, field.width());
}

} // namespace corvane
