/*
 * Lists the player's events page by page and deletes one or all of them. A deletion does not touch
 * the rows on screen: its reply makes the panel ask for the current page again, and the list is
 * rebuilt from that answer.
 */
#include "game/mobile/panels/CVPanelEvents.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/views/events/CorvaneEventDisplayObject.h"

namespace corvane {
namespace {

// Each text serves both the deletion and the refresh after it, so the overlay reads the same
// through both calls.
constexpr std::string_view DELETING_ONE = "Deleting event...";
constexpr std::string_view DELETING_ALL = "Deleting events...";

} // namespace

void CVPanelEvents::onShow(std::string_view savedHeader) {
    FeedPanel::onShow(savedHeader);
    getEvents(_pages.current);
}

void CVPanelEvents::amfUpdate(const AMFLoaderEvent& reply) {
    FeedPanel::amfUpdate(reply);
    traceErrors(reply);
    if (reply.methodCalled == "getEvents")
        populateEvents(reply.params);
    else if (reply.methodCalled == "deleteEvent")
        getEvents(_pages.current, DELETING_ONE);
    else if (reply.methodCalled == "deleteAllEvents")
        getEvents(_pages.current, DELETING_ALL);
}

void CVPanelEvents::getEvents(int page, std::string_view loadingString) {
    _pages.current = page;
    callWithLoading(loadingString, "Mobile.getEvents", sessionID(), page);
}

void CVPanelEvents::populateEvents(const Value& list) {
    const Value::List events = list["events"].items();
    _pages.count(list);
    // Deleting the only event on page 3 leaves 2 pages: the refresh of page 3 comes back empty,
    // and page 2 is asked for instead.
    if (events.empty() && _pages.isPastTheEnd())
        return getEvents(_pages.total);

    showHeader("Events", "DELETE ALL", callback(this, &CVPanelEvents::deleteAllEvents));
    startList();
    if (events.empty())
        showNoListings("You don't have any events");
    for (const Value& event : events)
        addEvent(event);
    endList(_pages);
}

void CVPanelEvents::addEvent(const Value& event) {
    const auto row = create<CorvaneEventDisplayObject>();
    // Filled before the listener is added, which reads the row's `eventID`.
    row->init(event, rowCount());
    row->addEventListener(CorvaneEventDisplayObject::EVENT_DELETED,
                          callback(this, &CVPanelEvents::deleteEvent, row->eventID));
    addRow(row);
}

void CVPanelEvents::deleteEvent(int eventID) {
    callWithLoading(DELETING_ONE, "Mobile.deleteEvent", sessionID(), eventID);
}

void CVPanelEvents::deleteAllEvents() {
    // With no row listed, a tap on DELETE ALL makes no call.
    if (rowCount() > 0)
        callWithLoading(DELETING_ALL, "Mobile.deleteAllEvents", sessionID());
}

} // namespace corvane
