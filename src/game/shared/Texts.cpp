/*
 * Writes cash amounts for display and turns escaped quotes back into plain ones.
 */
#include "game/shared/Texts.h"

#include "framework/utils/Utils.h"
#include "platform/data/Text.h"

namespace corvane {

std::string cashText(const Value& amount) {
    return "$" + Utils::formatCommas(amount);
}

std::string shortCashText(const Value& amount) {
    return "$" + Utils::formatShortNumber(amount, 4, 2, 4);
}

std::string withQuotesRestored(std::string_view text) {
    // Only this one entity is replaced, so "&amp;" stays as it is.
    return text::replaceAll(text, "&quot;", "\"");
}

} // namespace corvane
