// Reading and deleting the events that World::addEvent() writes.

#include "server/core/Call.h"
#include "server/core/TimeText.h"
#include "server/mail/FeedPage.h"
#include "server/mail/Methods.h"

namespace corvane::server {
namespace {

/// The newest comes first. Opening any page counts as having seen them all.
Value getEvents(Call& call, Page asked) {
    const Id me = call.me().id;
    // The condition on unread spares rows that were already seen. The number of changed rows is
    // therefore no use as a total, and the events are counted separately.
    call.db.run("UPDATE events SET unread = 0 WHERE player = ? AND unread", me);
    const FeedPage page(asked, call.db.integer("SELECT count(*) FROM events WHERE player = ?", me));
    // Events are sorted by id, which stands for their age and leaves no ties between events of the
    // same moment.
    const Value events =
        call.db.rows("SELECT id, text AS message, time FROM events WHERE player = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                     me, FeedPage::SIZE, page.offset);
    // Each record is changed in place, so the reply below carries the age as text instead of the
    // stored time.
    for (const Value& event : events.items())
        event.set("time", agoText(call.now - event["time"].toInt64()));
    return page.reply("events", events);
}

Value deleteEvent(Call& call, Id event) {
    // The player is part of the condition, so the id of somebody else's event deletes nothing and
    // gets the same refusal as one that does not exist.
    require(call.db.run("DELETE FROM events WHERE id = ? AND player = ?", event, call.me().id) > 0,
            "There is no such event.");
    return {};
}

// Having no events to delete is not an error here, unlike in deleteEvent().
Value deleteAllEvents(Call& call) {
    call.db.run("DELETE FROM events WHERE player = ?", call.me().id);
    return {};
}

} // namespace

std::vector<Method> eventMethods() {
    return {
        {"Mobile.getEvents", Access::Session, getEvents},
        {"Mobile.deleteEvent", Access::Session, deleteEvent},
        {"Mobile.deleteAllEvents", Access::Session, deleteAllEvents},
    };
}

} // namespace corvane::server
