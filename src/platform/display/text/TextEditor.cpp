/*
 * Keeps the selection, the composition and the scroll of one text field, and edits the field's
 * content in place. Keys that move the caret end in select; those that edit, and inserted text,
 * end in replaceSelection, the one place here that changes the field's characters. Both lead to
 * showCaret, which lays the field out anew. The composition and the selection colours exist only
 * in the text that decorate is given, not in the content. Anchor and caret are equal when nothing
 * is selected.
 */
#include "platform/display/text/TextEditor.h"

#include "platform/data/Text.h"
#include "platform/display/KeyboardInput.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/render/GraphicsBackend.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr TextStyle SELECTED{.color = 0xFFFFFF, .background = 0x2F6DB5};
constexpr double CARET_WIDTH = 1.5;
constexpr double FAR = 1e6;

/// The scroll nearest to `scroll` at which the stretch from `from` to `to` lies inside the window.
double scrollToShow(double scroll, double from, double to, double window, double extent) {
    // With a window of 100 over an extent of 300, a scroll of 0 becomes 30 to show 120 to 130, and
    // then 10 to show 10 to 20. A stretch longer than the window shows its start, and an extent
    // that fits gives 0.
    return std::clamp(std::min(std::max(scroll, to - window), from), 0.0, std::max(extent - window, 0.0));
}

} // namespace

TextEditor::TextEditor(TextField& field) : _field(field), _anchor(field.length()), _caret(field.length()) {}

void TextEditor::setFocused(bool focused) {
    _focused = focused;
    _composition.clear();
    showCaret();
}

void TextEditor::select(std::size_t anchor, std::size_t caret) {
    _anchor = std::min(anchor, _field.length());
    _caret = std::min(caret, _field.length());
    showCaret();
}

std::size_t TextEditor::selectionBegin() const {
    return std::min(_anchor, _caret);
}

std::size_t TextEditor::selectionEnd() const {
    return std::max(_anchor, _caret);
}

void TextEditor::moveCaretTo(Point point, bool extendSelection) {
    const std::size_t position = _field.layout().positionAt(point - _field.textOrigin());
    select(extendSelection ? _anchor : position, position);
}

void TextEditor::handleKey(Key key, bool shift, Clipboard& clipboard) {
    switch (key) {
    case Key::Enter: return _field._multiline ? insert("\n") : void();
    case Key::Backspace: return eraseUpTo(_field.layout().positionBefore(_caret));
    case Key::Delete: return eraseUpTo(_field.layout().positionAfter(_caret));
    case Key::SelectAll: return _field.selectAll();
    case Key::Copy: return copy(clipboard);
    // In a password field copy does nothing, so Cut deletes the selection and leaves the clipboard
    // as it was.
    case Key::Cut: copy(clipboard); return replaceSelection({});
    case Key::Paste: return insert(clipboard.text());
    case Key::Back:
    case Key::Menu: return;
    default: const std::size_t position = destination(key, shift); return select(shift ? _anchor : position, position);
    }
}

std::size_t TextEditor::destination(Key key, bool shift) const {
    const TextLayout& layout = _field.layout();
    // Without Shift, Left and Right only drop a selection: with the anchor at 2 and the caret at
    // 6, Left goes to 2 and Right to 6.
    const bool collapses = !shift && _anchor != _caret;
    const Rect caret = layout.caretAt(_caret);
    switch (key) {
    case Key::Left: return collapses ? selectionBegin() : layout.positionBefore(_caret);
    case Key::Right: return collapses ? selectionEnd() : layout.positionAfter(_caret);
    case Key::Up: return layout.positionAt({caret.x, caret.y - 1});
    case Key::Down: return layout.positionAt({caret.x, caret.bottom() + 1});
    case Key::Home: return layout.positionAt({-FAR, caret.center().y});
    case Key::End: return layout.positionAt({FAR, caret.center().y});
    default: return _caret;
    }
}

void TextEditor::insert(std::string_view text) {
    auto characters = text::decode(text);
    std::erase_if(characters, [this](char32_t character) { return !allows(character); });

    const std::size_t limit = _field._maxChars ? _field._maxChars : RichText::MAX_LENGTH;
    // The selection is about to be replaced, so it does not count: with a limit of 10 and 9
    // characters, 3 of them selected, 4 more fit. The inner min keeps the unsigned subtraction
    // from wrapping when the field is already over its limit.
    const std::size_t kept = _field.length() - (selectionEnd() - selectionBegin());
    characters.resize(std::min(characters.size(), limit - std::min(limit, kept)));
    // When nothing is left to insert, the selection stays instead of being erased.
    if (!characters.empty())
        replaceSelection(characters);
}

bool TextEditor::allows(char32_t character) const {
    if (character < U' ' || character == 0x7F)
        return character == U'\n' && _field._multiline;
    const std::u32string& allowed = _field._allowed;
    // In "a-f_" the first round covers a to f and the second the underscore. A '-' at the very end
    // stands for itself.
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        const char32_t first = allowed[i];
        if (i + 2 < allowed.size() && allowed[i + 1] == U'-')
            i += 2;
        if (character >= first && character <= allowed[i])
            return true;
    }
    return allowed.empty();
}

// An existing selection is erased whatever `position` says; otherwise the stretch between it and
// the caret becomes the selection.
void TextEditor::eraseUpTo(std::size_t position) {
    if (_anchor == _caret)
        _anchor = std::min(position, _field.length());
    replaceSelection({});
}

void TextEditor::replaceSelection(const std::u32string& characters) {
    if (characters.empty() && _anchor == _caret)
        return;
    const std::size_t begin = selectionBegin();
    _field._content.characters.replace(begin, selectionEnd() - begin, characters);
    // The edit shifts the offsets that the ranges refer to, so all of them go and the text loses
    // its styles.
    _field._content.ranges.clear();
    _composition.clear();
    // select limits positions to the field's length, so it has to follow the change to the
    // characters. The event comes last, so that listeners find text and caret in agreement.
    select(begin + characters.size(), begin + characters.size());
    _field.dispatchEvent(TextField::CHANGE);
}

void TextEditor::copy(Clipboard& clipboard) const {
    if (_anchor != _caret && !_field._password)
        clipboard.setText(text::slice(_field.text(), selectionBegin(), selectionEnd() - selectionBegin()));
}

void TextEditor::setComposition(std::string_view text) {
    _composition = text::decode(text);
    showCaret();
}

void TextEditor::decorate(RichText& shown) const {
    if (!_composition.empty()) {
        // This throws if the caret lies past the end of `shown`, so whoever shortens the text has
        // to bring the caret back first.
        shown.characters.insert(_caret, _composition);
        shown.ranges.push_back({_caret, _caret + _composition.size(), {.underline = true}});
    } else if (_focused && _anchor != _caret) {
        shown.ranges.push_back({selectionBegin(), selectionEnd(), SELECTED});
    }
}

Point TextEditor::scrollOffset() {
    // Without the focus the text shows its beginning, while `_scroll` keeps its value for the next
    // time.
    if (!_focused)
        return {};
    const Rect caret = caretInText();
    const Rect window = _field.contentBounds().grown(-TextField::GUTTER);
    const double textWidth = _field._wordWrap ? 0 : _field.textWidth();
    _scroll = {scrollToShow(_scroll.x, caret.x, caret.x, window.width, textWidth),
               scrollToShow(_scroll.y, caret.y, caret.bottom(), window.height, _field.textHeight())};
    return _scroll;
}

Rect TextEditor::caretInText() const {
    Rect caret = _field.layout().caretAt(_caret + _composition.size());
    caret.width = CARET_WIDTH;
    return caret;
}

Rect TextEditor::caretRect() const {
    return caretInText().movedBy(_field.textOrigin());
}

void TextEditor::paintCaret(Canvas& canvas, const PaintState& inText) const {
    if (_caretShown && _anchor == _caret)
        canvas.drawFigure({.box = caretInText(), .fill = {_field.textColor()}}, inText);
}

void TextEditor::showCaret() {
    // Selecting, composing and gaining the focus all end here, so the caret is visible right after
    // them, whatever the blinking was at.
    _caretShown = _focused;
    if (_focused)
        _blinkTimer.start(callback(this, &TextEditor::blink));
    else
        _blinkTimer.stop();
    _field.relayOut();
}

void TextEditor::blink() {
    Stage& stage = Stage::current();
    if (!_field.stage())
        return stage.setFocus(nullptr);
    // A field under a modal keeps the focus for later, but shows no caret meanwhile.
    const bool shown = !_caretShown && stage.focus().get() == &_field;
    // A caret that stays hidden, as under a modal, announces no change.
    if (shown != _caretShown)
        _field.contentWillChange();
    _caretShown = shown;
}

} // namespace corvane
