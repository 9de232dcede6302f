/*
 * Fills one row of the city list and decides whether it offers travel. init() must come before
 * checkAvailability(), which compares the user with the id, level and cost that init() stored. The
 * row then shows either a status or a fare with the button, and a tap sends EVENT_TRAVEL_TO
 * without data, so a listener reads the city from the row's public fields.
 */
#include "game/mobile/views/actions/CityDisplayObject.h"

#include "game/mobile/TabButton.h"
#include "game/mobile/data/Amounts.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/RowBackground.h"
#include "game/shared/AbridgedText.h"
#include "game/shared/FittedText.h"
#include "game/shared/Texts.h"
#include "game/shared/WrappedText.h"
#include "platform/display/MovieClip.h"

namespace corvane {
namespace {

constexpr double ROW_HEIGHT = 103;
constexpr Rect TRAVEL_BUTTON{350, 49, 110, 40};
constexpr double STATUS_WIDTH = 124;
constexpr Color CURRENT_CITY_COLOR = 0x1E8B22;
constexpr Color LEVEL_TOO_LOW_COLOR = 0xA73F23;

} // namespace

void CityDisplayObject::construct() {
    Sprite::construct();
    loadSymbol("CityDisplayObject");
    const Callback travel = callback(this, &CityDisplayObject::onTravel);
    _btnTravel = addChild(TabButton::make("BlueButton", TRAVEL_BUTTON, "TRAVEL", travel), "btnTravel");
}

void CityDisplayObject::init(const Value& city, int index) {
    cityID = city["id"].toInt32();
    cityName = city["name"].toText();
    level = city["level"].toInt32();
    description = city["description"].toText();
    cost = amountOf(city["cost"]);

    addRowBackground(*this, index, ROW_HEIGHT);
    setAbridgedText(*child<TextField>("txtName"), cityName);
    setWrappedText(*child<TextField>("txtDescription"), description);
    // The server sends no picture, so the postcards take turns.
    const auto postcard = child<MovieClip>("postcard");
    // Frames count from 1, hence the added 1. With 5 frames, city 7 gets 7 % 5 + 1 = 3 and city 10
    // gets frame 1.
    postcard->gotoAndStop(cityID % postcard->totalFrames() + 1);
}

// The order of the tests matters: the city where the player is says so even if its level is above
// his. Cash equal to the fare is enough, so 500 pays for a fare of 500.
void CityDisplayObject::checkAvailability(const UserObject& user) {
    if (user.cityID == cityID)
        showStatus("Current City", CURRENT_CITY_COLOR);
    else if (user.level < level)
        showStatus("Requires Level " + std::to_string(level), LEVEL_TOO_LOW_COLOR);
    else
        showFare(!(user.cash < cost));
    // Comes last, when the texts and the button have their final state.
    setCacheAsBitmap(true);
}

// This and showFare() each clear the other's text and set the button's visibility, so a row can
// change either way when it is checked again.
void CityDisplayObject::showStatus(std::string_view status, Color color) {
    _btnTravel->setVisible(false);
    child<TextField>("txtCost")->setText("");
    const auto txtStatus = child<TextField>("txtStatus");
    setFittedText(txtStatus, status, STATUS_WIDTH, 19);
    txtStatus->setTextColor(color);
}

void CityDisplayObject::showFare(bool affordable) {
    _btnTravel->setVisible(true);
    // A fare that is too high leaves the button in sight but inactive.
    _btnTravel->setActive(affordable);
    setFittedText(child<TextField>("txtCost"), shortCashText(cost), STATUS_WIDTH, 24);
    child<TextField>("txtStatus")->setText("");
}

} // namespace corvane
