#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/display/text/RichText.h"

namespace corvane {

class TextEditor;
class TextLayout;

/// A box of text in the game's typeface, with a gutter of 2 units on every side. Texts are UTF-8; positions and
/// lengths count characters. What does not fit the box is clipped.
class TextField : public InteractiveObject {
public:
    /// The player has edited the text. setText() does not raise it.
    static constexpr EventType<> CHANGE{"change"};
    static constexpr EventType<> FOCUS_IN{"focusIn"};
    static constexpr EventType<> FOCUS_OUT{"focusOut"};

    static constexpr double GUTTER = 2;

    /// Which part of the box stays in place as it follows its text. A field that wraps keeps its width.
    enum class AutoSize { None, Left, Center, Right };

    explicit TextField(const TextFormat& format = {});
    ~TextField() override;

    std::string text() const;
    std::size_t length() const { return _content.characters.size(); }
    void setText(std::string_view text);
    /// See parseHtmlText().
    void setHtmlText(std::string_view html);
    /// What is on the screen: dots for a password.
    std::string displayedText() const;
    /// The colour that the first character has on the screen, tints aside.
    Color displayedColor() const;

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    double fontSize() const { return _format.size; }
    void setFontSize(double size);
    Color textColor() const { return _format.color; }
    void setTextColor(Color color);
    /// Colours the characters from `begin` up to `end`, until the text or its colour is set again.
    void setTextColor(Color color, std::size_t begin, std::size_t end);

    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);
    void setWordWrap(bool wrap);

    /// These resize the box, not the text.
    void setWidth(double width) override;
    void setHeight(double height) override;
    double textWidth() const;
    double textHeight() const;

    bool isInput() const { return _editor != nullptr; }
    void setInput(bool input);
    /// Whether Enter breaks the line in an input field.
    void setMultiline(bool multiline) { _multiline = multiline; }
    /// The limits hold for what the player types or pastes, not for setText(). 0 is no limit.
    std::size_t maxChars() const { return _maxChars; }
    void setMaxChars(std::size_t count) { _maxChars = count; }
    /// Characters and ranges, as in "A-Za-z0-9_". Empty allows all.
    void setAllowedCharacters(std::string_view allowed);
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool password);
    /// Tab visits the input fields by this number, then in display order.
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index) { _tabIndex = index; }
    void setSelection(std::size_t begin, std::size_t end);
    void selectAll() { setSelection(0, length()); }

    /// None unless this is an input field.
    TextEditor* editor() const { return _editor.get(); }
    bool contentContains(Point point) const override { return contentBounds().contains(point); }

protected:
    Rect contentBounds() const override { return {0, 0, _boxWidth, _boxHeight}; }
    void paintContent(Canvas& canvas, const PaintState& state) const override;

private:
    friend class TextEditor;

    void setContent(RichText content);
    void resizeBox(double width, double height);
    void relayOut();
    void followText();
    RichText displayedContent() const;
    const TextLayout& layout() const;
    Point textOrigin() const;

    RichText _content;
    TextFormat _format;
    double _boxWidth = 100;
    double _boxHeight = 100;
    AutoSize _autoSize = AutoSize::None;
    bool _wordWrap = false;
    bool _multiline = false;
    bool _password = false;
    std::size_t _maxChars = 0;
    std::u32string _allowed;
    int _tabIndex = 0;
    Ref<TextEditor> _editor;
    mutable std::unique_ptr<TextLayout> _layout;
};

} // namespace corvane
