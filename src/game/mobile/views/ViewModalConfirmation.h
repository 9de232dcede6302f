#pragma once

#include "game/mobile/views/ViewModalMessage.h"

namespace corvane {

class TabButton;

/// A question with CANCEL and OKAY. Each closes the modal first, so its callback can open another.
class ViewModalConfirmation : public ViewModalMessage {
public:
    static constexpr ViewName<ViewModalConfirmation> VIEW_NAME{"modal_confirmation"};

    void showConfirmation(std::string_view message, Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                          Callback onConfirm = {}, Callback onCancel = {});

    /// Taps beside the buttons do nothing.
    void onShow() override {}
    void onHide() override;

protected:
    void viewInitialized() override;
    void layOut() override;

private:
    void onOkay() { closeWith(_onConfirm); }
    void onCancel() { closeWith(_onCancel); }
    void closeWith(Callback answer);

    Ref<TabButton> _btnCancel;
    Ref<TabButton> _btnOkay;
    Callback _onConfirm;
    Callback _onCancel;
};

} // namespace corvane
