#pragma once

#include "platform/display/InputEvents.h"
#include "platform/display/text/RichText.h"
#include "platform/events/Timer.h"

namespace corvane {

class Canvas;
class Clipboard;
class TextField;
struct PaintState;

/// The caret, the selection and the edits of the input field that owns it.
class TextEditor : public Object {
public:
    explicit TextEditor(TextField& field);

    void setFocused(bool focused);
    void select(std::size_t anchor, std::size_t caret);
    /// `point` is in the field's coordinates.
    void moveCaretTo(Point point, bool extendSelection);

    // An edit raises the field's CHANGE, whose listeners may do anything: the caller must hold the field.
    void handleKey(Key key, bool shift, Clipboard& clipboard);
    void insert(std::string_view text);
    void setComposition(std::string_view text);

    /// Adds the selection and the unfinished composition to what the field shows.
    void decorate(RichText& shown) const;
    /// How far the text is pushed aside to keep the caret in the box.
    Point scrollOffset();
    /// In the field's coordinates.
    Rect caretRect() const;
    void paintCaret(Canvas& canvas, const PaintState& inText) const;

private:
    std::size_t selectionBegin() const;
    std::size_t selectionEnd() const;
    Rect caretInText() const;
    std::size_t destination(Key key, bool shift) const;
    bool allows(char32_t character) const;
    void replaceSelection(const std::u32string& characters);
    void eraseUpTo(std::size_t position);
    void copy(Clipboard& clipboard) const;
    void showCaret();
    void blink();

    TextField& _field;
    std::size_t _anchor;
    std::size_t _caret;
    std::u32string _composition;
    Point _scroll;
    bool _focused = false;
    bool _caretShown = false;
    Timer _blinkTimer{530};
};

} // namespace corvane
