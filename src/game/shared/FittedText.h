#pragma once

#include "platform/display/TextField.h"

namespace corvane {

/// Shows one line of text at `fontSize`, or as much smaller as it takes to stay within `maxWidth`, around the same
/// middle. A text that would become too small to read, or has line breaks, is abridged instead.
void setFittedText(const Ref<TextField>& field, std::string_view text, double maxWidth, double fontSize);

} // namespace corvane
