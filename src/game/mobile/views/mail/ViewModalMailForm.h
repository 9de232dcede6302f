#pragma once

#include "game/mobile/views/MessageForm.h"

namespace corvane {

class TabButton;

/// The form in which a mail is written, to a known player or to a name that is typed. When it closes it brings back
/// its `referredWindow`.
class ViewModalMailForm : public MessageForm {
public:
    static constexpr ViewName<ViewModalMailForm> VIEW_NAME{"modal_mail_form"};
    /// For a refusal that gives no reason.
    static constexpr std::string_view NOT_SENT = "Your mail could not be sent.";

    // Both show the form.
    void replyToMail(int recipientID, std::string_view recipientName);
    void composeMail(std::string_view recipientName = {}, std::string_view message = {});

    void onShow() override;
    void onHide() override;

protected:
    void viewInitialized() override;
    void onReply(const AMFLoaderEvent& reply) override;

private:
    void open(std::string_view recipientName, bool recipientIsTyped, Callback onSend);
    void sendMail() { send("Mobile.sendMail", _recipientID); }
    void sendMailToName();
    void send(std::string_view method, const Value& recipient);

    Ref<TextField> _txtRecipient;
    Ref<TabButton> _btnSend;
    int _recipientID = 0;
};

} // namespace corvane
