#pragma once

#include "game/mobile/views/MessageForm.h"

namespace corvane {

/// The form in which a shout is written. SHOUT or the Enter key sends it.
class ViewModalShoutboxForm : public MessageForm {
public:
    static constexpr ViewName<ViewModalShoutboxForm> VIEW_NAME{"modal_shoutbox_form"};
    static constexpr int MAX_CHARS = 115;

    /// Shows the form. Gang 0 is the general shoutbox.
    void composeShout(int gangID = 0, std::string_view message = {});

protected:
    void viewInitialized() override;
    void onReply(const AMFLoaderEvent& reply) override;

private:
    void sendShout();
    void updateCharsLeft();
    void onKeyDown(KeyboardEvent& event);

    Ref<TextField> _txtCharsLeft;
    int _gangID = 0;
};

} // namespace corvane
