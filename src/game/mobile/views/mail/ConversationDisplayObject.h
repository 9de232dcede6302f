#pragma once

#include "game/mobile/events/CorvaneMailEvent.h"
#include "game/mobile/views/mail/MailRow.h"

namespace corvane {

class AlertLabel;
class RemoteImage;

/// One conversation in the list: the other player, the last message and the number of unread ones.
class ConversationDisplayObject : public MailRow {
public:
    static constexpr auto EVENT_MAIL_READ = CorvaneMailEvent::MAIL_READ;
    static constexpr auto EVENT_MAIL_DELETED = CorvaneMailEvent::MAIL_DELETED;

    void init(const Value& record, const Ref<ImageLoader>& loader, int index);
    /// Above 0, the row shows the count and a border.
    void setUnread(int count);

    /// Whether the player wrote the last message.
    bool isSender = false;

protected:
    void construct() override;

private:
    void createAvatar();
    void avatarLoaded();
    void createButtons();
    void btnReadClicked() { raise(EVENT_MAIL_READ); }
    void btnDeleteClicked() { raise(EVENT_MAIL_DELETED); }

    void showLastMessage();
    void addUnreadMarks();
    void raise(CorvaneMailEvent::Type type);

    Ref<RemoteImage> _avatar;
    Ref<Sprite> _unreadBorder;
    Ref<AlertLabel> _newMail;
};

} // namespace corvane
