/*
 * Builds one career row, whose button depends on the player's own career as well as on the row's.
 * init() reads the record, puts in the texts and adds the button from createButton(). Only a
 * player without a career gets a live button; a tap on it dispatches EVENT_GET_CAREER, and a
 * listener can read `careerID` from the row.
 */
#include "game/mobile/views/me/CareerDisplayObject.h"

#include "game/mobile/TabButton.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/RowBackground.h"
#include "game/shared/FittedText.h"
#include "game/shared/WrappedText.h"

namespace corvane {
namespace {

constexpr double ROW_HEIGHT = 102;
constexpr Rect BUTTON{317, 28, 140, 52};

/// A button that is never activated takes no taps, yet is not dimmed.
Ref<TabButton> sign(std::string_view skin, std::string_view label) {
    auto button = createWithSymbol<TabButton>(skin);
    button->setLabel(label);
    button->setDimensions(BUTTON.width, BUTTON.height);
    button->setPosition(BUTTON.topLeft());
    return button;
}

} // namespace

void CareerDisplayObject::construct() {
    Sprite::construct();
    loadSymbol("CareerDisplayObject");
}

void CareerDisplayObject::init(const UserObject& user, const Value& career, int index) {
    // Read before createButton(), which compares it with the player's career.
    careerID = career["id"].toInt32();
    careerName = career["name"].toText();
    description = career["description"].toText();

    addRowBackground(*this, index, ROW_HEIGHT);
    setFittedText(child<TextField>("txtName"), careerName, 285, 21);
    setWrappedText(*child<TextField>("txtDescription"), description);
    addChild(createButton(toInt32(user.career)), "btnGetJob");
    setCacheAsBitmap(true);
}

Ref<TabButton> CareerDisplayObject::createButton(int ownCareer) {
    // 0 means no career. With 3, the row of career 3 says CURRENT CAREER and that of career 5 says
    // NOW HIRING.
    if (ownCareer == 0)
        return TabButton::make("BlueButton", BUTTON, "GET JOB", callback(this, &CareerDisplayObject::onGetJob));
    return ownCareer == careerID ? sign("BlueButton", "CURRENT CAREER") : sign("GrayButton", "NOW HIRING");
}

} // namespace corvane
