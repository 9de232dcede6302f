#pragma once

#include "framework/mobile/ui/MobileView.h"
#include "game/mobile/events/CorvaneErrorEvent.h"

namespace corvane {

class TapButton;
class TextField;

/// A text in a frame, which any tap closes.
class ViewModalMessage : public MobileView {
public:
    static constexpr ViewName<ViewModalMessage> VIEW_NAME{"modal_message"};

    /// `message` may hold the tags of TextField::setHtmlText(). Nothing appears while another modal is open.
    void showMessage(std::string_view message, Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE);
    /// Runs once, after a tap has closed the message. The BACK key does not run it.
    void setOnCloseFunction(Callback onClose) { _onClose = std::move(onClose); }
    const Callback& onCloseFunction() const { return _onClose; }
    /// The text as it is shown, without its tags.
    std::string message() const;

    void onShow() override;
    void onHide() override;

protected:
    static constexpr double BOTTOM_MARGIN = 30;

    void construct() override;
    void viewInitialized() override;
    void hideMe() override;

    /// Fits the frame to the text, and whatever else the modal holds.
    virtual void layOut();

    Ref<Sprite> bg;
    Ref<TapButton> btnClose;
    Ref<TextField> txtMessage;

private:
    void onStagePress() { _tapBegan = true; }
    void onStageClick();

    Callback _onClose;
    double _fontSize = 0;
    /// Since the message was shown. The tap that brought it up is still on its way to the stage, and must not count.
    bool _tapBegan = false;
};

} // namespace corvane
