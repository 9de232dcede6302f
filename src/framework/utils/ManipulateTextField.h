#pragma once

#include "platform/events/Object.h"

namespace corvane {

class TextField;

class ManipulateTextField {
public:
    /// Starts at `defaultSize` and lowers the font size by 2 while the field is wider than `maxWidth` and the size is
    /// above 5. It measures the field, not its text, so the field must size itself to its text.
    static void resizeMaxText(TextField& field, double maxWidth, double defaultSize = 30);
    static void resizeMaxText(const Ref<TextField>& field, double maxWidth, double defaultSize = 30) {
        resizeMaxText(*field, maxWidth, defaultSize);
    }
};

} // namespace corvane
