/*
 * Draws random numbers, does small geometry sums, cleans and joins texts, and trims sprites and
 * text fields. The random engine is the one piece of state kept between calls. seedRandom() resets
 * it for randomNumber() and, by way of randomIndex(), for shuffleArray().
 */
#include "framework/utils/Utils.h"

#include "platform/data/Text.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <cmath>
#include <numbers>
#include <random>

namespace corvane {
namespace {

std::mt19937& randomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace

void Utils::seedRandom(std::uint32_t seed) {
    randomEngine().seed(seed);
}

double Utils::randomNumber(double min, double max) {
    return roundHalfUp(min + std::uniform_real_distribution<>()(randomEngine()) * (max - min));
}

std::size_t Utils::randomIndex(std::size_t count) {
    // `count` must be at least 1, since 0 - 1 wraps round to the largest index. shuffleArray()
    // stops at 2.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(randomEngine());
}

double Utils::distanceBetweenPoints(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

double Utils::rotationXY(double x, double y) {
    return std::atan2(y, x) * 57;
}

Point Utils::updatePosByRotationAndSpeed(double rotation, double speed) {
    const double radians = rotation * std::numbers::pi / 180;
    return {speed * std::cos(radians), speed * std::sin(radians)};
}

std::string Utils::explodeString(const Value::List& list) {
    return Value::list(list).toText();
}

std::string Utils::sqlQuote(const Value& value) {
    return text::replaceAll(text::replaceAll(value.toText(), "\\", "\\\\"), "'", "''");
}

std::string Utils::stripHTML(std::string_view text) {
    std::string kept;
    // An index into `kept`, not into `text`. For "a<b>c" it is 1, and the ">" cuts `kept` back to
    // "a". A "<" that meets a line end first stays in the text.
    std::size_t tagStart = std::string::npos;
    for (const char character : text) {
        if (character == '<' && tagStart == std::string::npos)
            tagStart = kept.size();
        kept += character;
        if (character == '>' && tagStart != std::string::npos)
            kept.erase(tagStart);
        if (character == '>' || character == '\n' || character == '\r')
            tagStart = std::string::npos;
    }
    return kept;
}

void Utils::removeChildrenRecursive(Sprite& sprite) {
    // Runs backwards so that a removal does not shift the children still to be visited.
    for (int index = sprite.numChildren() - 1; index >= 0; --index) {
        if (const auto child = std::dynamic_pointer_cast<Sprite>(sprite.children()[index])) {
            removeChildrenRecursive(*child);
            sprite.removeChild(child);
        }
    }
}

void Utils::shrinkToMaxTextsize(TextField& field, double maxWidth) {
    // The size stops at 1, so without the second condition a text that is still too wide would
    // loop forever.
    while (field.textWidth() > maxWidth && field.fontSize() > 1)
        field.setFontSize(std::fmax(field.fontSize() - 1, 1));
}

} // namespace corvane
