/*
 * Writes a row's text, fits it to a width and, for stat lines, colours each piece by its character
 * range.
 */
#include "game/mobile/views/me/StatLine.h"

#include "framework/utils/ManipulateTextField.h"
#include "framework/utils/Utils.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr double LINE_SIZE = 16;
constexpr double PRICE_WIDTH = 129;
constexpr double PRICE_SIZE = 25;
constexpr double SHORTENED_FROM = 1'000'000;

std::string textOf(const StatPiece& piece) {
    return piece.value > 0 ? std::string(piece.label) + Utils::formatCommas(piece.value) : "";
}

} // namespace

void showStatLine(TextField& field, std::initializer_list<StatPiece> pieces, double maxWidth) {
    std::string line;
    for (const StatPiece& piece : pieces)
        line += textOf(piece);
    field.setText(line);
    ManipulateTextField::resizeMaxText(field, maxWidth, LINE_SIZE);

    // The pieces are measured with the same textOf that built the line, so the ranges match the
    // text. For values 0, 50 and 1200 labelled as in a job row, the ranges are 0 to 0, 0 to 11 and
    // 11 to 26.
    std::size_t begin = 0;
    for (const StatPiece& piece : pieces) {
        const std::size_t end = begin + textOf(piece).size();
        field.setTextColor(piece.color, std::exchange(begin, end), end);
    }
}

void showPrice(TextField& field, double amount) {
    field.setText("$" +
                  (amount < SHORTENED_FROM ? Utils::formatCommas(amount) : Utils::formatShortNumber(amount, 3, 2, 3)));
    ManipulateTextField::resizeMaxText(field, PRICE_WIDTH, PRICE_SIZE);
}

} // namespace corvane
