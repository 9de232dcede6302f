#pragma once

namespace corvane {

class TextField;

/// Makes a field that wraps as high as its text, but no higher than `maxHeight`: a long text is set smaller than
/// `fontSize`, and what does not fit even then is cut off. Call it after each change of the text.
void fitWrappedText(TextField& field, double maxHeight, double fontSize);

} // namespace corvane
