/*
 * Draws a building from a copy of its record, taken each time `setBuilding()` runs. The time left
 * then picks one of two faces: works in progress, with a cancel button, or output, with upgrade
 * and demolish buttons. Taps change nothing here; they go out as a BuildingEvent that carries the
 * display, and the view changes only when `setBuilding()` is called again.
 */
#include "game/block/windows/DetailBuilding.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/mobile/ui/TapButton.h"
#include "framework/utils/ManipulateTextField.h"
#include "framework/utils/Utils.h"
#include "game/block/data/BlockData.h"
#include "game/block/data/CorvaneBlockSystem.h"
#include "game/block/map/BuildingDisplay.h"
#include "platform/data/Number.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr Color COLOR_TEXT = 0xFFFFFF;
constexpr double MAX_LEVEL_ALPHA = 0.3;
constexpr double NAME_WIDTH = 240;
constexpr double NAME_SIZE = 26;
constexpr double LEVEL_WIDTH = 200;
constexpr double NEXT_WIDTH = 277;
constexpr double TEXT_SIZE = 20;
constexpr double MINUTE = CorvaneBlockSystem::SECONDS_PER_MINUTE;

// Empty when the resource id has no whole part above zero, which leaves the description blank. The
// interval is kept in minutes and formatted from seconds.
std::string resourceText(const BuildingData& building) {
    if (wholePart(building.resource) <= 0)
        return {};
    const std::string name = CorvaneBlockSystem::resourceNameById(building.resource);
    return "Brings " + numberToText(building.resource_quantity) + " " + name + " every " +
           Utils::formatSeconds(building.resource_interval * MINUTE, 2, true) + "\nStored " + name + ":  " +
           numberToText(building.current_capacity) + " / " + numberToText(building.resource_capacity);
}

// A full building gets a notice if it holds anything, else no text. Otherwise the wait is rounded
// at the low end: 20 seconds, or a moment already past, reads "Under a minute", while 45 is raised
// to a whole minute before formatting.
std::string nextUnitText(const BuildingData& building) {
    if (building.isFull())
        return building.current_capacity > 0 ? "At max capacity" : "";
    const double seconds = wholePart(building.next_resource - CorvaneBlockSystem::TIME_REMOTE);
    return seconds < MINUTE / 2 ? "Under a minute" : Utils::formatSeconds(std::max(seconds, MINUTE), 1);
}

} // namespace

void DetailBuilding::construct() {
    Sprite::construct();
    loadSymbol("DetailBuilding");
    _txtName = child<TextField>("txtName");
    _txtLevel = child<TextField>("txtLevel");
    _txtNext = child<TextField>("txtNext");
    _txtDescription = child<TextField>("txtDescription");
    _btnUpgrade = initButton("btnUpgrade", BuildingEvent::EVENT_UPGRADE_CLICKED);
    _btnDestroy = initButton("btnDestroy", BuildingEvent::EVENT_DESTROY_CLICKED);
    _btnCancelBuild = initButton("btnCancelBuild", BuildingEvent::EVENT_CANCEL_BUILDING_CLICKED);
    // Comes last because it writes to the fields and buttons found above.
    setBuilding(_building);
}

Ref<TapButton> DetailBuilding::initButton(std::string_view name, EventType<BuildingEvent> request) {
    auto button = child<TapButton>(name);
    button->init(callback(this, &DetailBuilding::raise, request));
    return button;
}

// Reads `_building` at the moment of the tap. The buttons are bound to their request alone, so
// they need no new callback when the building changes.
void DetailBuilding::raise(EventType<BuildingEvent> request) {
    dispatchEvent(BuildingEvent(request, _building));
}

void DetailBuilding::setBuilding(Ref<BuildingDisplay> building) {
    // Replaced before the check for none, so after a null `building()` is null while `data()` and
    // the texts still show the previous record.
    _building = std::move(building);
    if (!_building)
        return;
    _data = _building->buildingData();
    _txtName->setText(_data.name);
    _txtLevel->setText("Level " + numberToText(_data.level));
    loadImage(_data.imageURL());
    // Read once, so that the texts and the buttons agree on whether work is going on.
    const double timeLeft = _data.timeLeft();
    if (timeLeft > 0)
        showWorks(timeLeft);
    else
        showOutput();
    updateButtons(timeLeft > 0);
    fitTexts();
}

void DetailBuilding::loadImage(const std::string& url) {
    child<RemoteImage>("picture")->load(_imageLoader, url);
}

void DetailBuilding::showWorks(double timeLeft) {
    _txtNext->setText("Under construction");
    _txtDescription->setText("Time left: \n" + Utils::formatSeconds(timeLeft, 1));
    setTextColor(BlockData::COLOR_CONSTRUCTION);
}

void DetailBuilding::showOutput() {
    _txtNext->setText(nextUnitText(_data));
    // A stat that the building modifies takes precedence over its resource.
    _txtDescription->setText(_data.modifies_stat.empty() ? resourceText(_data) : _data.statText());
    // Undoes the colour that `showWorks()` may have left. The error colour has to follow it, since
    // this call recolours `_txtNext` too.
    setTextColor(COLOR_TEXT);
    if (_data.isFull())
        _txtNext->setTextColor(BlockData::COLOR_ERROR);
}

void DetailBuilding::setTextColor(Color color) {
    for (const auto& field : {_txtName, _txtNext, _txtDescription})
        field->setTextColor(color);
}

// Cancel and the construction tag show exactly when upgrade and demolish do not.
void DetailBuilding::updateButtons(bool underConstruction) {
    _btnUpgrade->setVisible(!underConstruction);
    // It still takes taps, so that the player can be told why it is dim.
    _btnUpgrade->setAlpha(_data.canBeUpgraded() ? 1 : MAX_LEVEL_ALPHA);
    _btnDestroy->setVisible(!underConstruction);
    _btnCancelBuild->setVisible(underConstruction);
    child("constructionTag")->setVisible(underConstruction);
}

// Runs after the texts are set, as it fits what the fields hold now. The well behind the next-unit
// line goes when `nextUnitText()` gave nothing.
void DetailBuilding::fitTexts() {
    ManipulateTextField::resizeMaxText(_txtName, NAME_WIDTH, NAME_SIZE);
    ManipulateTextField::resizeMaxText(_txtLevel, LEVEL_WIDTH, TEXT_SIZE);
    ManipulateTextField::resizeMaxText(_txtNext, NEXT_WIDTH, TEXT_SIZE);
    child("nextWell")->setVisible(_txtNext->length() > 0);
}

} // namespace corvane
