#pragma once

#include "platform/display/text/RichText.h"

#include <string_view>

namespace corvane {

/// Reads b, i, u, br, p, the colour and size of font, and entities. Every other tag is dropped, so a text that another
/// player wrote can neither load nor link to anything.
RichText parseHtmlText(std::string_view html);

} // namespace corvane
