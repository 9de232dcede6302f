/*
 * Puts the mail area together from its schema, three groups of methods and its hooks, and adds the
 * count of unread mail to the user's record as `new_mail`.
 */
#include "server/Areas.h"
#include "server/mail/Letter.h"
#include "server/mail/Methods.h"
#include "server/mail/ResidentMail.h"
#include "server/mail/Schema.h"

namespace corvane::server {
namespace {

void extendUser(World& world, const Player& player, const Value& user) {
    user.set("new_mail", unreadMail(world, player));
}

} // namespace

Area mailArea() {
    return {
        .name = "mail",
        .schema = {MAIL_SCHEMA},
        .methods = joined({conversationMethods(), eventMethods(), shoutMethods()}),
        .welcome = writeToNewcomer,
        .catchUp = greetGangMember,
        .extendUser = extendUser,
    };
}

} // namespace corvane::server
