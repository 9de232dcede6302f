#pragma once

#include "platform/display/InputEvents.h"
#include "platform/events/Object.h"

#include <string>

namespace corvane {

class Stage;
class TextField;

/// Where cut and copied text goes. This one keeps it to itself; a window has one that uses the system's.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const { return _text; }
    virtual void setText(const std::string& text) { _text = text; }

private:
    std::string _text;
};

/// Keeps the focus, and turns keys and typed text into events and edits.
class KeyboardInput {
public:
    explicit KeyboardInput(Stage& stage) : _stage(stage) {}

    /// None while the field is hidden, off the stage or inside something that takes no input.
    Ref<TextField> focus() const;
    void setFocus(const Ref<TextField>& field);

    /// `text` is what the key types, if anything.
    void press(Key key, bool shift = false, std::string_view text = {});
    /// Puts text over the focused field's selection. False when no field has the focus, or the text was held back.
    bool type(std::string_view text);
    /// Shows what an input method is still composing; the empty text ends that.
    void compose(std::string_view text);

    void setClipboard(std::unique_ptr<Clipboard> clipboard) { _clipboard = std::move(clipboard); }

private:
    bool isHeld(Key key, bool shift);
    bool insert(std::string_view text);
    bool send(Key key, bool shift);
    void moveFocus(bool backward);

    Stage& _stage;
    Weak<TextField> _focus;
    std::unique_ptr<Clipboard> _clipboard = std::make_unique<Clipboard>();
};

} // namespace corvane
