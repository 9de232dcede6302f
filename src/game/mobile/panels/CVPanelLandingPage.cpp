/*
 * Lays invisible geometry over one picture: each tile is a rectangle in the picture's units that
 * opens a tab of the Actions panel. The picture is sized and centred first, and the tap areas are
 * then derived from where it ended up.
 */
#include "game/mobile/panels/CVPanelLandingPage.h"

#include "game/shared/Devices.h"
#include "game/shared/TapArea.h"
#include "platform/display/Artwork.h"

namespace corvane {

namespace {

struct Tile {
    std::string_view name;
    std::string_view subPanelName;
    Rect area; ///< In the picture's units.
};

constexpr Tile TILES[] = {
    {"btnCrimes", "CRIMES", {4, 109, 468, 110}},
    {"btnExplore", "EXPLORE", {4, 238, 468, 110}},
    {"btnGym", "GYM", {4, 367, 468, 110}},
};

/// On a short screen the picture is this much narrower than the panel, so that all three tiles fit.
constexpr double SHORT_SCREEN_MARGIN = 100;

} // namespace

void CVPanelLandingPage::construct() {
    CVPanel::construct();
    panelName = PANEL_NAME;
    _bg = addChild(createWithSymbol<Artwork>("LandingPageBG"), "bg");
    _tiles = addChild(create<Sprite>());
}

void CVPanelLandingPage::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    if (isIPhone(appDevice)) {
        _bg->setWidth(appWidth - SHORT_SCREEN_MARGIN);
        // Keeps the proportions. A panel 640 wide gets a picture 540 wide, which the centring
        // below puts at x = 50.
        _bg->setScaleY(_bg->scaleX());
    }
    _bg->setX((appWidth - _bg->width()) / 2);
    createButtons();
}

void CVPanelLandingPage::createButtons() {
    // onShow() runs repeatedly, so the old areas go before new ones are added.
    _tiles->removeAllChildren();
    for (const Tile& tile : TILES) {
        // At scale 0.5 and position (50, 0), the area {4, 109, 468, 110} becomes {52, 54.5, 234,
        // 55}.
        const Rect area = _bg->matrix().map(tile.area);
        const Callback open = callback(this, &CVPanelLandingPage::openAction, tile.subPanelName);
        _tiles->addChild(createTapArea(area, open), tile.name);
    }
}

void CVPanelLandingPage::openAction(std::string_view subPanelName) {
    setActivePanelByName(panel_names::ACTIONS, subPanelName);
}

} // namespace corvane
