/*
 * Keeps a styled text and a layout that is computed when first needed. Changes that can alter the
 * layout go through relayOut(), which drops it; others at most call followText(), which fits the
 * box to the text when auto-size is on. An editor exists just while the field is an input. What
 * gets laid out is the displayed content, with the editor's decoration and the password dots, and
 * not the stored text.
 */
#include "platform/display/TextField.h"

#include "platform/data/Text.h"
#include "platform/display/render/GraphicsBackend.h"
#include "platform/display/text/HtmlText.h"
#include "platform/display/text/TextEditor.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr char32_t PASSWORD_DOT = U'\u2022';

/// The share of any spare width that lies left of the text.
double leftShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

double leftShare(TextField::AutoSize autoSize) {
    return autoSize == TextField::AutoSize::Left ? 0 : autoSize == TextField::AutoSize::Center ? 0.5 : 1;
}

} // namespace

TextField::TextField(const TextFormat& format) : _format(format) {}

TextField::~TextField() = default;

std::string TextField::text() const {
    return text::encode(_content.characters);
}

void TextField::setText(std::string_view text) {
    constexpr std::size_t MAX_BYTES_PER_CHARACTER = 4;
    // A cheap cut before decoding. With at most 4 bytes to a character, the bytes kept always hold
    // enough for MAX_LENGTH, and setContent() makes the exact cut.
    setContent({text::decode(text.substr(0, RichText::MAX_LENGTH * MAX_BYTES_PER_CHARACTER))});
}

void TextField::setHtmlText(std::string_view html) {
    setContent(parseHtmlText(html));
}

void TextField::setContent(RichText content) {
    content.characters.resize(std::min(content.characters.size(), RichText::MAX_LENGTH));
    if (content == _content)
        return;
    _content = std::move(content);
    // The old selection may lie beyond the new text, so the caret goes to its end.
    if (_editor)
        _editor->select(length(), length());
    relayOut();
}

std::string TextField::displayedText() const {
    return text::encode(displayedContent().characters);
}

Color TextField::displayedColor() const {
    Color color = _format.color;
    // Looks at the first character only. Where several ranges cover it, the last one with a colour
    // wins, and the format's colour is the fallback.
    for (const StyledRange& range : _content.ranges)
        if (range.begin == 0 && range.end > 0)
            color = range.style.color.value_or(color);
    return color;
}

RichText TextField::displayedContent() const {
    RichText shown = _content;
    if (_editor)
        _editor->decorate(shown);
    // Masking comes after the editor's decoration, so what that adds is hidden too. One dot per
    // character keeps the style ranges aligned.
    if (_password)
        shown.characters.assign(shown.characters.size(), PASSWORD_DOT);
    return shown;
}

void TextField::setFormat(const TextFormat& format) {
    if (format == _format)
        return;
    _format = format;
    relayOut();
}

void TextField::setFontSize(double size) {
    TextFormat format = _format;
    format.size = size;
    setFormat(format);
}

void TextField::setTextColor(Color color) {
    // An equal format colour is not enough to stop here, since ranges may carry colours of their
    // own. Those are cleared below, while their other styles remain.
    if (color == _format.color && _content.ranges.empty())
        return;
    _format.color = color;
    for (StyledRange& range : _content.ranges)
        range.style.color.reset();
    relayOut();
}

void TextField::setTextColor(Color color, std::size_t begin, std::size_t end) {
    _content.ranges.push_back({begin, end, {.color = color}});
    relayOut();
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    followText();
}

void TextField::setWordWrap(bool wrap) {
    if (std::exchange(_wordWrap, wrap) != wrap)
        relayOut();
}

void TextField::setWidth(double width) {
    // The box is measured before scaling: width 100 at scaleX 2 makes a box of 50. A scale of 0
    // gives infinity or NaN, which resizeBox() ignores.
    resizeBox(width / std::abs(scaleX()), _boxHeight);
    // Only wrapped text breaks differently at another width; otherwise the cached layout still
    // holds.
    if (_wordWrap)
        relayOut();
    else
        followText();
}

void TextField::setHeight(double height) {
    resizeBox(_boxWidth, height / std::abs(scaleY()));
    followText();
}

void TextField::resizeBox(double width, double height) {
    // One infinite or NaN operand makes the sum non-finite, so a single test covers both.
    if (!std::isfinite(width + height) || (width == _boxWidth && height == _boxHeight))
        return;
    contentWillChange();
    _boxWidth = std::max(width, 0.0);
    _boxHeight = std::max(height, 0.0);
}

double TextField::textWidth() const {
    return layout().width();
}

double TextField::textHeight() const {
    return layout().height();
}

void TextField::setInput(bool input) {
    if (input == isInput())
        return;
    _editor = input ? create<TextEditor>(*this) : nullptr;
    relayOut();
}

void TextField::setAllowedCharacters(std::string_view allowed) {
    _allowed = text::decode(allowed);
}

void TextField::setDisplayAsPassword(bool password) {
    if (std::exchange(_password, password) != password)
        relayOut();
}

void TextField::setSelection(std::size_t begin, std::size_t end) {
    if (_editor)
        _editor->select(begin, end);
}

void TextField::relayOut() {
    // Called while the old layout and box are still in place; followText() then measures the text
    // afresh.
    contentWillChange();
    _layout.reset();
    followText();
}

void TextField::followText() {
    if (_autoSize == AutoSize::None)
        return;
    const double width = _wordWrap ? _boxWidth : textWidth() + 2 * GUTTER;
    // Worked out before the resize, as it needs the old width: with AutoSize::Center, a box of 100
    // shrinking to 60 moves its corner by 20. Mapping through matrix() makes the shift follow the
    // field's scale and rotation.
    const Point corner = matrix().map(Point{(_boxWidth - width) * leftShare(_autoSize), 0});
    resizeBox(width, textHeight() + 2 * GUTTER);
    setPosition(corner);
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        // Wrapped text gets the box less both gutters, but at least 1, so a tiny box does not ask
        // for a zero or negative width.
        const auto wrapWidth = _wordWrap ? std::optional(std::max(_boxWidth - 2 * GUTTER, 1.0)) : std::nullopt;
        _layout = GraphicsBackend::current().layOut(displayedContent(), _format, wrapWidth);
    }
    return *_layout;
}

Point TextField::textOrigin() const {
    // Text wider than the box has no spare width and starts at the left gutter, whatever its
    // alignment.
    const double spare = _wordWrap ? 0 : std::max(_boxWidth - 2 * GUTTER - textWidth(), 0.0);
    const Point origin{GUTTER + spare * leftShare(_format.align), GUTTER};
    return _editor ? origin - _editor->scrollOffset() : origin;
}

void TextField::paintContent(Canvas& canvas, const PaintState& state) const {
    PaintState inText = state.transformed(Matrix::translation(textOrigin()));
    // The clip uses the field's own matrix and not the translated one, so scrolled text moves
    // beneath a box that stays put. The caret shares both.
    inText.clip = state.clip.intersected(state.matrix.map(contentBounds()).roundedOut());
    canvas.drawText(layout(), inText);
    if (_editor)
        _editor->paintCaret(canvas, inText);
}

} // namespace corvane
