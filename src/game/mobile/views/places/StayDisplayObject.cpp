/*
 * Fills the row shared by jail and hospital. The Look given by the derived class picks the symbol,
 * the row height and the record key. construct loads the symbol, and init then writes into its
 * text fields and adds a portrait whose event it passes on.
 */
#include "game/mobile/views/places/StayDisplayObject.h"

#include "framework/utils/Utils.h"
#include "game/mobile/events/CorvaneAppEvents.h"
#include "game/mobile/views/CVMiniPortraitDisplay.h"
#include "game/mobile/views/RowBackground.h"
#include "game/shared/AbridgedText.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace corvane {

std::string timeLeftText(double releaseTime, double serverTime) {
    // A release at 1000 with a server time of 1600 gives -600, which fmax raises to 0.
    return Utils::formatSeconds(std::fmax(releaseTime - serverTime, 0), 2, false, Utils::FORMAT_SECONDS_TYPE_VERBOSE);
}

void StayDisplayObject::construct() {
    Sprite::construct();
    loadSymbol(_look.symbol);
}

void StayDisplayObject::init(const Value& player, const Ref<ImageLoader>& imageLoader, double serverTime, int index) {
    id = player["id"].toInt32();
    addRowBackground(*this, index, _look.height);
    setAbridgedText(*child<TextField>("txtName"), player["name"].toText());
    child<TextField>("txtTime")->setText(timeLeftText(player[_look.releaseKey].toNumber(), serverTime));
    // A releaseKey of "jailed" reads the reason from "jailed_for".
    setAbridgedText(*child<TextField>("txtReason"), player[std::string(_look.releaseKey) + "_for"].toText());

    const auto portrait = addChild(create<CVMiniPortraitDisplay>(imageLoader, player), "portrait");
    portrait->addEventListener(CorvaneAppEvents::EVENT_LOAD_PROFILE, this, &StayDisplayObject::onPortrait);
    setCacheAsBitmap(true);
}

void StayDisplayObject::onPortrait() {
    // Raised again on the row, so that a listener there need not reach the portrait child.
    dispatchEvent(CorvaneAppEvents::EVENT_LOAD_PROFILE);
}

} // namespace corvane
