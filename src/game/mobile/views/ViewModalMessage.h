#pragma once

#include "framework/mobile/ui/MobileView.h"
#include "game/mobile/events/CorvaneErrorEvent.h"

namespace corvane {

class TapButton;
class TextField;

/// A text in a frame, which any tap closes.
class ViewModalMessage : public MobileView {
public:
    static constexpr std::string_view VIEW_NAME = "modal_message";
    /// Raised however the modal was closed, before its close function runs.
    static constexpr EventType<> EVENT_CLOSED{"message_closed"};

    /// `message` may hold the tags of TextField::setHtmlText(). Nothing appears while another modal is open.
    void showMessage(std::string_view message, Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE);
    /// Runs once, after a tap has closed the message. The BACK key does not run it.
    void setOnCloseFunction(Callback onClose);
};

} // namespace corvane
