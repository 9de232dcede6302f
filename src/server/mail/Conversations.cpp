// A conversation's id is that of the other player, and only ever reaches the caller's own copies.

#include "platform/data/Text.h"
#include "server/core/Call.h"
#include "server/core/PlayerRecords.h"
#include "server/core/TimeText.h"
#include "server/mail/FeedPage.h"
#include "server/mail/Letter.h"
#include "server/mail/Methods.h"
#include "server/mail/ResidentMail.h"
#include "server/social/Ties.h"

namespace corvane::server {
namespace {

// Takes the id as a database value, so that a column of a mail row can be passed in directly.
Value describePlayer(World& world, const Value& id) {
    return playerRow(world, world.players.get(id.toInt64()));
}

/// What the list and a conversation both tell of a row of `mail`.
Value letterRecord(const World& world, const Value& letter) {
    // An age below one minute is given as a word, so that no count of seconds is shown.
    const Time age = world.now - letter["time"].toInt64();
    return Value::record({{"threadid", letter["other"].toText()},
                          {"gang_mail", letter["is_gang"]},
                          {"date", age < MINUTE ? "moments" : spanText(age)},
                          {"message", letter["text"]}});
}

// The row must come from the query in getMails(), since unread_in_all is computed there and is no
// column of the table. Here "sender" says whether the owner of the copy wrote the last letter,
// while messageRecord() puts a whole player under the same key.
Value conversationRecord(World& world, const Value& lastLetter) {
    Value record = letterRecord(world, lastLetter);
    record.set("otherUser", describePlayer(world, lastLetter["other"]));
    record.set("sender", lastLetter["sender"] == lastLetter["owner"]);
    record.set("unread", lastLetter["unread_in_all"]);
    return record;
}

Value messageRecord(World& world, const Value& letter) {
    Value record = letterRecord(world, letter);
    record.set("sender", describePlayer(world, letter["sender"]));
    return record;
}

// The order of the rows is kept, so the sorting done in the queries is what the player sees.
Value describeAll(World& world, const Value& letters, Value (*describe)(World&, const Value&)) {
    Value records = Value::list();
    for (const Value& letter : letters.items())
        records.push(describe(world, letter));
    return records;
}

Value getMails(Call& call, Page asked) {
    const Id me = call.me().id;
    // Personal and gang mail with the same player are two conversations, so the pair is what gets
    // counted. Letters dated later than now are not yet delivered and stay out of both this count
    // and the list, which must use the same condition for the pages to add up.
    const FeedPage page(
        asked,
        call.db.integer("SELECT count(*) FROM (SELECT DISTINCT other, is_gang FROM mail WHERE owner = ? AND time <= ?)",
                        me, call.now));
    // The sum has no order in its window and so covers the whole conversation, while the row
    // number runs from the newest letter down, with the id settling equal times. A conversation of
    // three letters, two of them unread, becomes one row: the newest letter, with unread_in_all 2.
    const Value lastLetters = call.db.rows(R"(
        SELECT * FROM (SELECT *, sum(unread) OVER conversation AS unread_in_all,
                              row_number() OVER (conversation ORDER BY time DESC, id DESC) AS place
                       FROM mail WHERE owner = ? AND time <= ?
                       WINDOW conversation AS (PARTITION BY other, is_gang))
        WHERE place = 1 ORDER BY time DESC, id DESC LIMIT ? OFFSET ?)",
                                           me, call.now, FeedPage::SIZE, page.offset);
    return page.reply("mail", describeAll(call, lastLetters, conversationRecord));
}

/// The newest message comes first. Opening any page counts as having read them all.
Value viewMail(Call& call, Id other, Page asked, bool isGangMail) {
    const Id me = call.me().id;
    // The update marks the letters as read and also supplies the total for the page, because it
    // counts the rows it matched, including those already read. Adding a condition on unread would
    // save writes but break the total.
    const FeedPage page(
        asked, call.db.run("UPDATE mail SET unread = 0 WHERE owner = ? AND other = ? AND is_gang = ? AND time <= ?", me,
                           other, isGangMail, call.now));
    // No matching letter means that the conversation does not exist, or that nothing in it has
    // been delivered yet. A page past the end of a real one is not refused and comes back empty.
    require(page.total > 0, "There is no such conversation.");
    const Value letters = call.db.rows("SELECT * FROM mail WHERE owner = ? AND other = ? AND is_gang = ? AND time <= ? "
                                       "ORDER BY time DESC, id DESC LIMIT ? OFFSET ?",
                                       me, other, isGangMail, call.now, FeedPage::SIZE, page.offset);
    Value reply = page.reply("mail", describeAll(call, letters, messageRecord));
    reply.set("otherUser", describePlayer(call, other));
    reply.set("thread", std::to_string(other));
    reply.set("gangMail", isGangMail ? 1 : 0);
    return reply;
}

// Deletes the caller's copies and leaves the other player's alone. A letter dated later than now
// survives, and brings the conversation back when its time comes.
Value hideMail(Call& call, Id other, bool isGangMail) {
    call.db.run("DELETE FROM mail WHERE owner = ? AND other = ? AND is_gang = ? AND time <= ?", call.me().id, other,
                isGangMail, call.now);
    return {};
}

// Both ways of sending meet here, so the checks hold for each. The text is trimmed before it is
// tested, so a letter of nothing but spaces counts as empty.
Value sendTo(Call& call, const Player& recipient, const std::string& typed) {
    const Letter letter{call.me(), recipient, text::trim(typed), call.now};
    require(!letter.text.empty(), "Write something first.");
    // It is the recipient's block against the sender that matters here, so the order of the two
    // players must be kept.
    require(!hasBlocked(call, recipient, call.me()), recipient.name + " does not take mail from you.");
    letter.post(call);
    // A resident answers after the letter has been posted, so the reply follows a letter that is
    // already in the mail.
    if (recipient.isResident)
        writeBack(call, recipient, call.me());
    return message("Mail sent to " + recipient.name + ".");
}

Value sendMail(Call& call, Id recipient, const std::string& typed) {
    return sendTo(call, call.players.get(recipient), typed);
}

/// A refusal hands back what was typed, for the form to open with.
Value sendMailToName(Call& call, const std::string& name, const std::string& typed) {
    try {
        // Looking up the name happens inside the try as well, so a refusal from there also returns
        // what was typed.
        return sendTo(call, call.players.named(text::trim(name)), typed);
    } catch (Refusal& refusal) {
        // The exception is caught by reference and thrown on as it is, so the added params travel
        // with it. They hold the name and text before trimming, just as the player entered them.
        refusal.params = Value::record({{"recipient", name}, {"msg", typed}});
        throw;
    }
}

} // namespace

std::vector<Method> conversationMethods() {
    return {
        {"Mobile.getMails", Access::Session, getMails},
        {"Mobile.viewMail", Access::Session, viewMail},
        {"Mobile.hideMail", Access::Session, hideMail},
        {"Mobile.sendMail", Access::Session, sendMail},
        {"Mobile.sendMailToName", Access::Session, sendMailToName},
    };
}

} // namespace corvane::server
