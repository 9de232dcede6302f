/*
 * Lists the cities and sends the player to the one tapped. onShow() empties the list and requests
 * the cities, and showCities() builds a row for each from the reply. A row's travel event leads to
 * travel(), whose reply is shown as a message while the rows stay. Hiding the panel drops the
 * rows.
 */
#include "game/mobile/panels/CVSubPanelCities.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/views/actions/CityDisplayObject.h"

namespace corvane {
namespace {

constexpr double SPACE_ABOVE = 20;
constexpr double SPACE_BELOW = 40;

} // namespace

void CVSubPanelCities::construct() {
    CVPanel::construct();
    panelName = "TRAVEL";
    addChild(_cities.holder, "cityHolder");
}

void CVSubPanelCities::updateUser(const Ref<UserObject>& record) {
    CVPanel::updateUser(record);
    // Each new record can change which cities are open to the player, so the rows are checked
    // again in place.
    for (const auto& row : _cities)
        row->checkAvailability(*user);
}

void CVSubPanelCities::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    _cities.clear();
    callWithLoading("Loading Cities...", "Mobile.getCities");
}

void CVSubPanelCities::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    if (reply.methodCalled == "getCities")
        showCities(reply.params["cities"]);
    else if (reply.methodCalled == "travel" && !showRefusal(reply))
        showMessage(reply.params["msg"].toText());
}

void CVSubPanelCities::onHide() {
    CVPanel::onHide();
    _cities.clear();
}

void CVSubPanelCities::showCities(const Value& cities) {
    _cities.clear();
    lastY = SPACE_ABOVE;
    for (int index = 0; const Value& city : sortedByNumber(cities, "level")) {
        const auto row = _cities.add();
        // init() comes first, because the callback below takes the row's ID and name. The index
        // counts from 0 in level order.
        row->init(city, index++);
        row->addEventListener(CityDisplayObject::EVENT_TRAVEL_TO,
                              callback(this, &CVSubPanelCities::travel, row->cityID, row->cityName));
        row->checkAvailability(*user);
        placeRow(*row);
    }
    // Measured after the last row is placed. With no cities the height is 20 + 40 = 60.
    updatePanelHeight(lastY + SPACE_BELOW);
}

void CVSubPanelCities::travel(int cityID, const std::string& cityName) {
    callWithLoading("Traveling to " + cityName + "...", "Mobile.travel", sessionID(), cityID);
}

} // namespace corvane
