#include "game/mobile/views/mail/MailRow.h"

#include "platform/data/Text.h"

namespace corvane {

void MailRow::readMail(const Value& record, const Value& player) {
    gangMail = record["gang_mail"].looselyEquals(1);
    threadID = record["threadid"].toText();
    date = record["date"].toText();
    message = text::replaceAll(record["message"].toText(), "&quot;", "\"");
    playerID = player["id"].toInt32();
    playerName = player["name"].toText();
    avatarURL = player["avatarMedium"].toText();
}

} // namespace corvane
