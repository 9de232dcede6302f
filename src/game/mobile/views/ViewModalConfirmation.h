#pragma once

#include "game/mobile/views/ViewModalMessage.h"

namespace corvane {

class TabButton;

/// A question with CANCEL and OKAY. Each closes the modal first, so its callback can open another.
class ViewModalConfirmation : public ViewModalMessage {
public:
    static constexpr std::string_view VIEW_NAME = "modal_confirmation";

    void showConfirmation(std::string_view message, Color textColor = CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                          Callback onConfirm = {}, Callback onCancel = {});
};

} // namespace corvane
