/*
 * Copies a mail record and the player it is shown under into the row's fields, converting each
 * value to text, a number or a flag.
 */
#include "game/mobile/views/mail/MailRow.h"

#include "game/shared/Texts.h"

namespace corvane {

void MailRow::readMail(const Value& record, const Value& player) {
    gangMail = record["gang_mail"].looselyEquals(1);
    threadID = record["threadid"].toText();
    date = record["date"].toText();
    message = withQuotesRestored(record["message"].toText());
    playerID = player["id"].toInt32();
    playerName = player["name"].toText();
    avatarURL = player["avatarMedium"].toText();
}

} // namespace corvane
