#pragma once

#include "game/mobile/panels/FeedPanel.h"
#include "game/mobile/panels/PanelNames.h"

namespace corvane {

/// The player's mail: the list of conversations, or the messages of one. The mode changes when a reply is drawn.
class CVPanelConversations : public FeedPanel {
public:
    static constexpr std::string_view PANEL_NAME = panel_names::CONVERSATIONS;
    static constexpr std::string_view PANEL_CONTENT_CONVOS = "panelContentConvos";
    static constexpr std::string_view PANEL_CONTENT_MAIL = "panelContentMail";

    using FeedPanel::FeedPanel;

    void onShow(std::string_view savedHeader) override;
    /// The page of the list or of the conversation that is shown.
    void reload() override { gotoPage(showsConversation() ? _mailPages.current : _convoPages.current); }
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    void construct() override;
    void gotoPage(int page) override;

private:
    bool showsConversation() const { return _panelContent == PANEL_CONTENT_MAIL; }

    // The list.
    void getConvos(int page, std::string_view loadingString = "Loading conversations...");
    void backToConvos() { getConvos(_convoPages.current); }
    void populateConvos(const Value& list);
    void addConvo(const Value& record);
    void onConvoRead(const std::string& thread, bool gangMail) { getMail(thread, 1, gangMail); }
    void onConvoDeleted(const std::string& thread, bool gangMail);

    // One conversation.
    void getMail(const Value& thread, int page, bool gangMail = false,
                 std::string_view loadingString = "Loading conversation...");
    void showConversation(const Value& conversation);
    void populateMail(const Value& conversation);
    void addMessage(const Value& record);

    // Writing.
    void showReply(int recipientId, const std::string& recipientName);
    void showCompose(const std::string& recipient, const std::string& message);
    void onSentToName(const AMFLoaderEvent& reply);

    /// The params of the "viewMail" reply that is shown.
    Value _data;
    Value _threadAskedFor;
    Paging _convoPages;
    Paging _mailPages;
};

} // namespace corvane
