/*
 * Lists the players who are held, below a notice of the user's own stay. A reply comes in through
 * showList(), which stores the server time first, since addRow() hands it to every row, then
 * clears the old page and draws the notice. `lastY` ties the steps together: drawNotice() sets it
 * to where the rows begin, and its value after the last row gives the panel height. updateUser()
 * redraws the notice alone.
 */
#include "game/mobile/panels/CVSubPanelStayGeneric.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/events/CorvaneAppEvents.h"
#include "game/mobile/panels/WidthKeeper.h"
#include "game/mobile/views/places/StayDisplayObject.h"
#include "platform/data/Number.h"
#include "platform/display/TextField.h"

namespace corvane {

void CVSubPanelStayGeneric::construct() {
    CVPanel::construct();
    _timeLeft = child("timeLeft");
    _timeLeft->setVisible(false);
    _timeLeft->setScale(appScale);
    addChild(_rows.holder, "holder");
}

void CVSubPanelStayGeneric::updateUser(const Ref<UserObject>& record) {
    CVPanel::updateUser(record);
    drawNotice();
}

void CVSubPanelStayGeneric::onHide() {
    CVPanel::onHide();
    removeRows();
}

void CVSubPanelStayGeneric::gotoPage(int page) {
    // `_page` changes only in showList(), so until the reply arrives the old page still counts as
    // the current one.
    if (page != _page)
        requestPage(page);
}

void CVSubPanelStayGeneric::takeServerTime(const AMFLoaderEvent& reply) {
    lastUpdate = toUint32(textToNumber(reply.serverTime));
}

void CVSubPanelStayGeneric::showList(const AMFLoaderEvent& reply, std::string_view releaseKey) {
    takeServerTime(reply);
    removeRows();
    // Must follow removeRows(), which empties the holder of the width keeper too.
    _rows.holder->addChild(createWidthKeeper(appWidth));
    drawNotice();
    for (const Value& player : sortedByNumber(reply.params["users"], releaseKey))
        addRow(player);
    _page = reply.params["page"].toInt32();
    _totalPages = reply.params["totalPages"].toInt32();
    addPageButtons(_totalPages, _page);
    updatePanelHeight(lastY);
}

void CVSubPanelStayGeneric::removeRows() {
    _rows.clear();
    removePageButtons();
}

void CVSubPanelStayGeneric::drawNotice() {
    const Notice stay = notice();
    // A release time means nothing without a server time to measure it from, so the notice stays
    // hidden until there is one.
    const bool shown = stay.isHeld && stay.serverTime > 0;
    _timeLeft->setVisible(shown);
    _timeLeft->child<TextField>("txtTime")->setText(shown ? "You will get out of " + std::string(stay.place) + " in\n" +
                                                                timeLeftText(stay.releaseTime, stay.serverTime) + "."
                                                          : "");
    // A hidden notice takes up no room: the rows then start at 0.
    lastY = shown ? _timeLeft->height() : 0;
}

void CVSubPanelStayGeneric::addRow(const Value& player) {
    // Taken before the row is added, so the first row gets index 0.
    const int index = _rows.size();
    const auto row = _rows.add(createRow());
    row->init(player, imageLoader, lastUpdate, index);
    row->addEventListener(CorvaneAppEvents::EVENT_LOAD_PROFILE,
                          callback(this, &CVSubPanelStayGeneric::showPlayerProfile, row->id));
    placeRow(*row);
}

} // namespace corvane
