#pragma once

#include "platform/display/Geometry.h"

#include <initializer_list>
#include <string>

// What the rows of courses and jobs share.

namespace corvane {

class TextField;

struct StatPiece {
    std::string_view label; ///< With the blanks that part it from the piece before.
    double value;
    Color color;
};

/// Shows the pieces whose value is above 0 in one line, each in its own colour, fitted into `maxWidth`.
void showStatLine(TextField& field, std::initializer_list<StatPiece> pieces, double maxWidth);

/// Shows "$999,999", and from there on "$2.59mil", fitted into the row's price column.
void showPrice(TextField& field, double amount);

} // namespace corvane
