/*
 * Shows the player's mail in two modes that share one panel: a paged list of conversations, and
 * the paged messages of one. Asking and drawing are separate steps. Showing the panel or tapping
 * in it sends a call, and the reply comes back through amfUpdate(), which draws it or asks for a
 * fresh page. `_panelContent` changes when a reply is drawn, so until then the page buttons go by
 * what is on screen. `_data` keeps the drawn conversation for follow-up calls and is emptied when
 * the list is drawn.
 */
#include "game/mobile/panels/CVPanelConversations.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/views/mail/ConversationDisplayObject.h"
#include "game/mobile/views/mail/MailDisplayObject.h"
#include "game/mobile/views/mail/ViewModalMailForm.h"
#include "game/shared/Replies.h"

namespace corvane {

void CVPanelConversations::construct() {
    FeedPanel::construct();
    _headerName = "Conversations";
}

void CVPanelConversations::onShow(std::string_view savedHeader) {
    FeedPanel::onShow(savedHeader);
    // Goes back to the list, on the page last asked for, even when a conversation was on screen.
    getConvos(_convoPages.current);
}

void CVPanelConversations::amfUpdate(const AMFLoaderEvent& reply) {
    FeedPanel::amfUpdate(reply);
    traceErrors(reply);
    // This has to come before the branches below: several of them make a new call under the
    // overlay, and hiding it afterwards would take that one away.
    hideLoading();
    if (reply.methodCalled == "getMails")
        populateConvos(reply.params);
    else if (reply.methodCalled == "viewMail")
        showConversation(reply.params);
    else if (reply.methodCalled == "hideMail")
        getConvos(_convoPages.current, "Removing conversation...");
    else if (reply.methodCalled == "sendMail" && showsConversation())
        getMail(_data["thread"], 1, _data["gangMail"].looselyEquals(1));
    else if (reply.methodCalled == "sendMailToName")
        onSentToName(reply);
}

void CVPanelConversations::gotoPage(int page) {
    // A conversation is paged with the thread of the reply on screen and the gang flag of its
    // first message, since the button brings only a page number.
    if (showsConversation())
        getMail(_data["thread"], page, _data["mail"].at(0)["gang_mail"].looselyEquals(1));
    else
        getConvos(page);
}

void CVPanelConversations::getConvos(int page, std::string_view loadingString) {
    _convoPages.current = page;
    callWithLoading(loadingString, "Mobile.getMails", sessionID(), page);
}

void CVPanelConversations::populateConvos(const Value& list) {
    const Value::List convos = list["mail"].items();
    _convoPages.count(list);
    // The page can vanish when its last conversation is deleted. With page 3 asked for and 2 pages
    // left, this asks for page 2 and leaves the screen as it is until that reply comes.
    if (convos.empty() && _convoPages.isPastTheEnd())
        return getConvos(_convoPages.total);

    _panelContent = PANEL_CONTENT_CONVOS;
    _data = {};
    showHeader(_headerName, "COMPOSE", callback(this, &CVPanelConversations::showCompose, "", ""));
    startList();
    if (convos.empty())
        showNoListings("You don't have any mail");
    for (const Value& record : convos)
        addConvo(record);
    endList(_convoPages);
}

void CVPanelConversations::addConvo(const Value& record) {
    const auto row = create<ConversationDisplayObject>();
    // The row must be filled first, because its thread and gang flag are read for the callbacks
    // right below.
    row->init(record, imageLoader, rowCount());
    row->addEventListener(ConversationDisplayObject::EVENT_MAIL_READ,
                          callback(this, &CVPanelConversations::onConvoRead, row->threadID, row->gangMail));
    row->addEventListener(ConversationDisplayObject::EVENT_MAIL_DELETED,
                          callback(this, &CVPanelConversations::onConvoDeleted, row->threadID, row->gangMail));
    addRowOf(row->playerID, row);
}

void CVPanelConversations::onConvoDeleted(const std::string& thread, bool gangMail) {
    callWithLoading("Deleting conversations...", "Mobile.hideMail", sessionID(), thread, gangMail);
}

void CVPanelConversations::getMail(const Value& thread, int page, bool gangMail, std::string_view loadingString) {
    _mailPages.current = page;
    // Kept so that showConversation() can tell the reply for this thread from one for a thread
    // opened earlier.
    _threadAskedFor = thread;
    callWithLoading(loadingString, "Mobile.viewMail", sessionID(), thread, page, gangMail ? 1 : 0);
}

void CVPanelConversations::showConversation(const Value& conversation) {
    const Value other = conversation["otherUser"];
    // A late answer about a conversation opened before gives way to the one opened since.
    if (!other.isRecord() || isAboutAnother(conversation, "thread", _threadAskedFor))
        return;
    // Stored only after the checks above, so a reply that is turned away leaves the old thread in
    // place for paging and for the refresh after "sendMail".
    _data = conversation;
    removeAllClips();
    const std::string name = other["name"].toText();
    showHeader("Conversation w/ " + name, "REPLY",
               callback(this, &CVPanelConversations::showReply, other["id"].toInt32(), name),
               callback(this, &CVPanelConversations::backToConvos));
    populateMail(conversation);
}

void CVPanelConversations::populateMail(const Value& conversation) {
    _panelContent = PANEL_CONTENT_MAIL;
    _mailPages.count(conversation);
    startList();
    for (const Value& record : conversation["mail"].items())
        addMessage(record);
    endList(_mailPages);
}

void CVPanelConversations::addMessage(const Value& record) {
    const auto row = create<MailDisplayObject>();
    row->init(sessionID(), record, imageLoader, rowCount());
    addRowOf(row->playerID, row);
}

void CVPanelConversations::showReply(int recipientId, const std::string& recipientName) {
    CorvaneMailEvent event(CorvaneMailEvent::SHOW_REPLY);
    event.recipientId = recipientId;
    event.recipientName = recipientName;
    dispatchEvent(event);
}

void CVPanelConversations::showCompose(const std::string& recipient, const std::string& message) {
    CorvaneMailEvent event(CorvaneMailEvent::SHOW_COMPOSE);
    event.recipientName = recipient;
    event.message = message;
    dispatchEvent(event);
}

void CVPanelConversations::onSentToName(const AMFLoaderEvent& reply) {
    // A sent message leads to the list, also when a conversation was open.
    if (reply.success && reply.errors.empty())
        return getConvos(_convoPages.current, "Refreshing conversations...");

    // A refusal need not return what was written, but the call still has it. A late reply has no call.
    const Value sent = reply.request() ? Value::list(reply.request()->params)
                                       : Value::list({{}, reply.params["recipient"], reply.params["msg"]});
    // Both forms of `sent` have the recipient at 1 and the text at 2; the empty first entry of the
    // fallback stands in for the session ID. Any error is reported as an unknown name, and a
    // failure without one as not sent. Closing the message opens the form again with what was
    // written.
    showError(reply.errors.empty() ? ViewModalMailForm::NOT_SENT : "User with that name does not exist!",
              callback(this, &CVPanelConversations::showCompose, sent.at(1).toText(), sent.at(2).toText()));
}

} // namespace corvane
