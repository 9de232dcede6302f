#pragma once

#include "game/mobile/views/MessageRow.h"

namespace corvane {

/// What a conversation's row and a message's row both read from their record.
class MailRow : public MessageRow {
public:
    std::string date;
    std::string message;
    std::string threadID;
    int playerID = 0;
    std::string playerName;
    std::string avatarURL;
    Ref<ImageLoader> imageLoader;
    bool gangMail = false;

protected:
    /// `player` is whoever the row shows.
    void readMail(const Value& record, const Value& player);
    /// "[5 minutes ago]"
    std::string age() const { return "[" + date + " ago]"; }
};

} // namespace corvane
