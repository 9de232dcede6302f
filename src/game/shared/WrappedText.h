#pragma once

#include <string_view>

namespace corvane {

class TextField;

/// Makes a field that wraps as high as its text, but no higher than `maxHeight`: a long text is set smaller than
/// `fontSize`, down to `smallestSize`, and what does not fit even then is cut off. Call it after each change of the
/// text.
void fitWrappedText(TextField& field, double maxHeight, double fontSize, double smallestSize = 14);

/// Fills a field that wraps for the first time: fitted into the box that its art gave it, and abridged if need be.
void setWrappedText(TextField& field, std::string_view text);

} // namespace corvane
