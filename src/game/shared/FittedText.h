#pragma once

#include "framework/utils/ManipulateTextField.h"
#include "platform/display/TextField.h"

namespace corvane {

/// Shows one line of text at `fontSize`, or as much smaller as it takes to stay within `maxWidth`.
inline void setFittedText(const Ref<TextField>& field, std::string_view text, double maxWidth, double fontSize) {
    field->setText(text);
    ManipulateTextField::resizeMaxText(*field, maxWidth, fontSize);
}

} // namespace corvane
