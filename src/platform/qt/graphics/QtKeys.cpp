/*
 * Translates a Qt key event to the stage's own keys, trying the desktop's editing shortcuts before
 * single keys.
 */
#include "platform/qt/graphics/QtKeys.h"

#include <QKeyEvent>

namespace corvane {

Key keyOf(const QKeyEvent& event) {
    constexpr std::pair<QKeySequence::StandardKey, Key> SHORTCUTS[] = {{QKeySequence::SelectAll, Key::SelectAll},
                                                                       {QKeySequence::Copy, Key::Copy},
                                                                       {QKeySequence::Cut, Key::Cut},
                                                                       {QKeySequence::Paste, Key::Paste}};
    // Shortcuts come first because the switch ignores modifiers: on Windows and Linux,
    // Shift+Delete means Cut, yet the switch would see Delete.
    for (const auto& [shortcut, key] : SHORTCUTS)
        if (event.matches(shortcut))
            return key;

    switch (event.key()) {
    case Qt::Key_Back: return Key::Back;
    case Qt::Key_Menu:
    case Qt::Key_F10: return Key::Menu;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Escape: return Key::Escape;
    // Qt reports Shift+Tab as Backtab. The direction is left to the Shift state, which the caller
    // passes on separately.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    // Letters and digits end here; what they type travels as the event's text.
    default: return Key::Other;
    }
}

} // namespace corvane
