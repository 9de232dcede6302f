/*
 * Asks the server for cities when the panel shows, turns the reply into rows, and starts a trip
 * when a row reports one. Requests go out under names such as "Mobile.getCities" and are told
 * apart in onAMFData() without the prefix, as "getCities". init() has to run before a reply
 * arrives, because it makes the pane that takes the rows.
 */
#include "game/mobile/panels/content/TravelPanel.h"

#include "framework/components/swipepane/SwipePaneScroll.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/views/actions/CityDisplayObject.h"

namespace corvane {

std::string TravelPanel::className() const {
    return CVPanel::keyOf("TravelPanel");
}

void TravelPanel::init(const Ref<CorvaneApp>& app) {
    CorvaneContentPanel::init(app);
    _swipePane = addScrollPane(height());
}

void TravelPanel::onShow() {
    CorvaneContentPanel::onShow();
    // Rows outlive a showing, so a later one asks again just when no city has come in yet.
    if (_cities.empty())
        callWithLoading("Loading Cities...", "Mobile.getCities");
}

void TravelPanel::onAMFData(const AMFLoaderEvent& reply) {
    if (reply.methodCalled == "getCities")
        showCities(reply.params["cities"]);
    else if (reply.methodCalled == "travel")
        showOutcome(reply);
}

void TravelPanel::userUpdated() {
    for (const auto& row : _cities)
        row->checkAvailability(*user);
}

void TravelPanel::showCities(const Value& cities) {
    _swipePane->removeAllClips();
    _cities.clear();
    for (const Value& city : cities.items()) {
        const auto row = _cities.emplace_back(create<CityDisplayObject>());
        row->init(city);
        row->addEventListener(CityDisplayObject::EVENT_TRAVEL_TO,
                              callback(this, &TravelPanel::travel, row->cityID, row->cityName));
        _swipePane->addClip(row);
    }
    // Checks the new rows against the player now instead of at the next user update.
    userUpdated();
}

void TravelPanel::travel(int cityID, const std::string& cityName) {
    callWithLoading("Traveling to " + cityName + "...", "Mobile.travel", user->sessionID, cityID);
}

} // namespace corvane
