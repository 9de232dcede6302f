#pragma once

#include "game/mobile/views/MobileViewCorvane.h"

namespace corvane {

class TextField;

/// What the forms for mail and for shouts share. Such a form closes before its call goes out, and hears the outcome
/// while it is closed.
class MessageForm : public MobileViewCorvane {
public:
    /// Whether the text holds anything but white space.
    static bool isValidMessage(std::string_view text);

    void onHide() override;

protected:
    /// The art brings the input field `txtMessage`, its well `txtMessageBG` and `btnClose`.
    void setUp(std::string_view symbol);
    /// Closes the form and raises the loading overlay; for a blank message it asks for one instead, and says false.
    bool closeToSend(std::string_view loadingMessage);
    /// Gets every reply, after the panels have had it.
    virtual void onReply(const AMFLoaderEvent& reply) = 0;
    /// Shows the `msg` of a reply that has one, over the open modal if there is one.
    void showOutcome(const AMFLoaderEvent& reply);
    void focusOn(const Ref<TextField>& field);

    Ref<TextField> txtMessage;
};

} // namespace corvane
