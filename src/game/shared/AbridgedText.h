#pragma once

#include "platform/events/Object.h"

#include <string_view>

namespace corvane {

class TextField;

/// Sets as much of `text` as the field can show within that size, followed by "…" if that is not all of it. Each run
/// of white space becomes one blank. A field that wraps is limited by the height, any other by the width.
void setAbridgedText(TextField& field, std::string_view text, double maxWidth, double maxHeight);
/// The same for a field of one line.
void setAbridgedText(TextField& field, std::string_view text, double maxWidth);
/// The same for a field of one line whose art gives it a fixed width.
void setAbridgedText(TextField& field, std::string_view text);

} // namespace corvane
