/*
 * Collects the terms of a player search: a name, a level range, and whether to look anywhere or in
 * the city. The search button and Enter in the name field both dispatch EVENT_SEARCH_CLICKED,
 * which carries no values, so a listener reads them through the getters. init() has to run first,
 * since it creates the fields that the getters use.
 */
#include "game/mobile/views/users/SearchBox.h"

#include "game/mobile/InputField.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/Tick.h"
#include "platform/data/Number.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr TabButton::Size SEARCH_SIZE{250, 70, 35};
constexpr std::size_t MAX_LEVEL_DIGITS = 5;

} // namespace

void SearchBox::init() {
    loadSymbol("SearchBox");
    _btnSearch = TabButton::fromArt(*this, "btnSearch", SEARCH_SIZE, "SEARCH", callback(this, &SearchBox::onSearch));
    _txtAllCities = child<Tick>("txtAllCities");
    _txtAllCities->setTicked(true);
    _txtAllCities->addEventListener(PointerEvent::CLICK, _txtAllCities.get(), &Tick::toggle);
    _txtName = InputField::fromArt(*this, "txtName");
    _txtName->addEventListener(KeyboardEvent::KEY_DOWN, this, &SearchBox::onKeyDown);
    // With the box ticked above, an untouched form asks for levels 1 to 999 anywhere.
    _txtMin = attachLevelField("txtMin", "1");
    _txtMax = attachLevelField("txtMax", "999");
}

Ref<TextField> SearchBox::attachLevelField(const std::string& name, std::string_view level) {
    auto field = InputField::fromArt(*this, name);
    // Five digits at most and no sign keep a typed level between 0 and 99999, well within an int.
    field->setMaxChars(MAX_LEVEL_DIGITS);
    field->setAllowedCharacters("0-9");
    field->setText(level);
    return field;
}

std::string SearchBox::playerName() const {
    return _txtName->text();
}

int SearchBox::minLevel() const {
    return toInt32(textToNumber(_txtMin->text()));
}

int SearchBox::maxLevel() const {
    return toInt32(textToNumber(_txtMax->text()));
}

std::string SearchBox::location() const {
    return _txtAllCities->ticked() ? "anywhere" : "city";
}

void SearchBox::onKeyDown(const KeyboardEvent& event) {
    if (event.key == Key::Enter)
        onSearch();
}

} // namespace corvane
