/*
 * Builds the block screen and decides which of its parts are visible and where the lower buttons
 * stand. createParts() has to run first, since the other methods use the parts without checking
 * for them. After that, clicks and events from the map, the plans panel, the detail window and the
 * search box change what is open. Their handlers lead to updateControls(), which works out the
 * layout afresh from the detail window, the search box, the map's visiting flag and the player's
 * choice about the plans. A new state therefore belongs in updateControls() rather than in a
 * single handler.
 */
#include "game/block/ViewBlockBuild.h"

#include "framework/common/utils/ImageLoader.h"
#include "framework/common/utils/RemoteImage.h"
#include "framework/mobile/ui/TapButton.h"
#include "game/block/events/BuildingEvent.h"
#include "game/block/map/BlockMap.h"
#include "game/block/map/BuildingLayer.h"
#include "game/block/widgets/BlockPlayerInfo.h"
#include "game/block/widgets/PlansPanel.h"
#include "game/block/widgets/ResourceBar.h"
#include "game/block/windows/BlockDetailWindow.h"
#include "game/block/windows/BlockHelpMenu.h"
#include "game/block/windows/BlockSearchBox.h"
#include "game/block/windows/DetailPlan.h"
#include "platform/display/Artwork.h"

namespace corvane {
namespace {

constexpr Rect MAP_AREA{0, 136, 480, 665};
constexpr Rect RESOURCES_AREA{0, 54, 480, 82};
constexpr Rect PLANS_AREA{20, 650, 440, 150};
constexpr Point PORTRAIT_POSITION{20, 721};
constexpr Point ZOOM_POSITION{8, 141};
constexpr Point CLOSE_CENTER{448, 27};
constexpr double CLOSE_SIZE = 60;
constexpr double PLANS_BUTTON_RIGHT = 482;
constexpr double SEARCH_LEFT = 5;
constexpr double SEARCH_SCALE = 0.5;

// Where the buttons along the bottom stand, by what is open beneath them. A foot is a lower edge.
constexpr double PLANS_BUTTON_ON_PANEL = 645;
constexpr double FOOT_OVER_PLANS = 630;
constexpr double FOOT_OVER_BUILDING = 575;
constexpr double FOOT_OVER_PLAN = 620;
constexpr double PLAN_DETAIL_TOP = -55;
constexpr double PLANS_BUTTON_FOOT = 806;
constexpr double SEARCH_FOOT = 791;
constexpr double COLLECT_ALL_FOOT = 796;

} // namespace

void ViewBlockBuild::createParts(const Ref<ImageLoader>& imageLoader, const Rect& screen) {
    _imageLoader = imageLoader;
    _portraitLoader = create<ImageLoader>();
    // Made before the map, which takes it in its constructor, but it becomes a child only in
    // createButtons(), between the zoom buttons and the help button.
    _detailWindow = create<BlockDetailWindow>(imageLoader, PLANS_AREA);
    addChild(createWithSymbol<Artwork>("BlockBackdrop"));
    _map = addChild(create<BlockMap>(MAP_AREA, imageLoader, _detailWindow), "map");
    createPanels(imageLoader);
    createButtons();
    _searchBox = addChild(create<BlockSearchBox>(RESOURCES_AREA), "searchBox");
    // Not added as a child yet: having a parent is what marks the help as open.
    _helpMenu = create<BlockHelpMenu>(screen.width, screen.height);
    // The last two steps need every part: listen() subscribes to the map, the panel, the window
    // and the search box, and updateControls() reads or places nearly all the others.
    listen();
    updateControls();
}

void ViewBlockBuild::createPanels(const Ref<ImageLoader>& imageLoader) {
    addChild(createWithSymbol("BlockResourcesBG"))->setPosition(RESOURCES_AREA.topLeft());
    _playerInfo = addChild(create<BlockPlayerInfo>(), "playerInfo");
    _ownerPortrait = addChild(createWithSymbol("BlockOwnerPortrait"), "ownerPortrait");
    _ownerPortrait->setPosition(PORTRAIT_POSITION);
    _ownerPortrait->child<RemoteImage>("picture")->setFit(RemoteImage::Fit::Stretch);
    _resourceBar = addChild(create<ResourceBar>(RESOURCES_AREA, imageLoader), "resourceBar");
    _plansPanel = addChild(create<PlansPanel>(imageLoader), "plansPanel");
    _plansPanel->setPosition(PLANS_AREA.topLeft());
}

Ref<TapButton> ViewBlockBuild::addButton(std::string_view symbol, std::string_view name, Callback onClick) {
    auto button = addChild(createWithSymbol<TapButton>(symbol), name);
    button->init(std::move(onClick));
    button->setCacheAsBitmap(true);
    return button;
}

void ViewBlockBuild::createButtons() {
    _btnPlans = addButton("BtnPlans", "btnPlans", callback(this, &ViewBlockBuild::togglePlans));
    // Aligns the right edge: a button 100 wide stands at 382.
    _btnPlans->setX(PLANS_BUTTON_RIGHT - _btnPlans->width());
    // Bound to the map itself and not to this view, so the map must exist before the buttons are
    // made.
    const auto zoomIn = addButton("BtnZoomIn", "btnZoomIn", callback(_map, &BlockMap::zoomIn));
    zoomIn->setPosition(ZOOM_POSITION);
    const auto zoomOut = addButton("BtnZoomOut", "btnZoomOut", callback(_map, &BlockMap::zoomOut));
    zoomOut->setPosition(ZOOM_POSITION + Point{0, zoomIn->height()});
    addChild(_detailWindow, "detailWindow");

    const auto help = addButton("BtnHelp", "btnHelp", callback(this, &ViewBlockBuild::showHelp));
    help->setPosition(VIEW_WIDTH - help->width() / 2, MAP_AREA.y + help->height() / 2);
    _btnSearch = addButton("BtnSearch", "btnSearch", callback(this, &ViewBlockBuild::toggleSearch));
    _btnSearch->setScale(SEARCH_SCALE);
    _btnSearch->setX(SEARCH_LEFT);
    _btnCollectAll = addButton("BtnCollectAll", "btnCollectAll", callback(this, &ViewBlockBuild::collectAll));
    _btnCollectAll->setX((VIEW_WIDTH - _btnCollectAll->width()) / 2);
    // updateControls() moves this button but leaves its visibility alone. Within this class only
    // this line and clear() set it, and both hide it.
    _btnCollectAll->setVisible(false);
    const auto btnClose = addButton("CloseButton", "btnCloseBlock", callback(this, &ViewBlockBuild::close));
    btnClose->setSize(CLOSE_SIZE, CLOSE_SIZE);
    // Subtracting the centre of the bounds puts the middle of the button on CLOSE_CENTER wherever
    // its artwork has its origin. A centre of (30, 30) gives the position (418, -3).
    btnClose->setPosition(CLOSE_CENTER - btnClose->bounds().center());
}

void ViewBlockBuild::listen() {
    _plansPanel->addEventListener(PlanEvent::EVENT_SHOW_PLAN_DETAIL, this, &ViewBlockBuild::onShowPlanDetail);
    _map->addEventListener(BuildingEvent::EVENT_TOOLTIP_OPEN, this, &ViewBlockBuild::onTooltipOpen);
    _map->addEventListener(BuildingEvent::EVENT_TOOLTIP_CLOSE, _detailWindow.get(), &BlockDetailWindow::hide);
    _detailWindow->addEventListener(BlockDetailWindow::EVENT_HIDE_DETAIL, this, &ViewBlockBuild::onHideDetail);
    _searchBox->addEventListener(BlockSearchBox::EVENT_HIDE, this, &ViewBlockBuild::closeSearch);
}

void ViewBlockBuild::onShow() {
    View::onShow();
    _map->setSuspend(false);
    // The help is a child of this view, so it takes on the view's scale and offset. The inverse of
    // both cancels them: in a view scaled to 0.5 the help gets 2, and its corner lands on the
    // parent's origin.
    _helpMenu->setScale(1 / scaleX());
    _helpMenu->setPosition(matrix().inverted().map(Point{}));
}

void ViewBlockBuild::onHide() {
    View::onHide();
    _map->setSuspend(true);
    _imageLoader->cancelLoading();
}

void ViewBlockBuild::clear() {
    // Set before the calls below, because they run updateControls(), which reads it.
    _plansWereActive = true;
    setIsVisiting(false);
    // Also calls onSearchClosed(), so a subclass gets that call during clear() even if no search
    // was open.
    closeSearch();
    _detailWindow->hide();
    _helpMenu->hide();
    _btnCollectAll->setVisible(false);
    _map->buildings().removeAllBuildings();
    _map->maxMapSize = 0;
    _map->buildEmptyMap(0, 0);
    _plansPanel->updatePlans({});
    _resourceBar->setResources({});
    showOwnerPortrait({});
}

// What is open.

void ViewBlockBuild::onShowPlanDetail(const PlanEvent& event) {
    // The window comes first. If it reports the end of an earlier detail on the way,
    // onHideDetail() clears the map's marks, and the new one must be set after that. closeSearch()
    // comes last because its updateControls() has to see the window's new state.
    _detailWindow->showPlan(event.building);
    _map->setBuildingToConstruct(event.building);
    closeSearch();
}

void ViewBlockBuild::onTooltipOpen(const BuildingEvent& event) {
    _detailWindow->showBuilding(event.building);
    _map->setBuildingTargeted(event.building);
    closeSearch();
}

void ViewBlockBuild::onHideDetail() {
    // The one window shows both plans and buildings, so both marks are cleared without asking
    // which of them was open.
    _map->setBuildingToConstruct(std::nullopt);
    _map->setBuildingTargeted(nullptr);
    updateControls();
}

void ViewBlockBuild::togglePlans() {
    _plansWereActive = !_plansWereActive;
    updateControls();
}

bool ViewBlockBuild::isSearching() const {
    // The box's own visibility is the search state. There is no separate flag to keep in step.
    return _searchBox->visible();
}

void ViewBlockBuild::toggleSearch() {
    if (isSearching())
        closeSearch();
    else
        openSearch();
}

void ViewBlockBuild::openSearch() {
    // A detail and the search exclude each other: this hides the detail, and the handlers that
    // open a detail close the search.
    _detailWindow->hide();
    _searchBox->show();
    updateControls();
}

void ViewBlockBuild::closeSearch() {
    _searchBox->hide();
    updateControls();
    // Runs on each call, even when the box was already hidden, so an override must cope with being
    // called again. By then the controls are up to date.
    onSearchClosed();
}

void ViewBlockBuild::showHelp() {
    addChild(_helpMenu, "helpMenu");
}

// Closes one thing per call, the help before the search. With both open, the first call leaves the
// search box standing and the second closes it.
bool ViewBlockBuild::closeHelpOrSearch() {
    if (_helpMenu->parent())
        _helpMenu->hide();
    else if (isSearching())
        closeSearch();
    else
        return false;
    return true;
}

bool ViewBlockBuild::isVisiting() const {
    return _map->isVisiting();
}

void ViewBlockBuild::setIsVisiting(bool visiting) {
    // The map holds the flag, and isVisiting() reads it back from there, so the controls are
    // updated after it is set.
    _map->setIsVisiting(visiting);
    updateControls();
}

void ViewBlockBuild::showOwnerPortrait(const std::string& url) {
    _ownerPortrait->child<RemoteImage>("picture")->load(_portraitLoader, url);
}

void ViewBlockBuild::updateControls() {
    // An open detail hides the plans for as long as it is active, and they return afterwards if
    // the player had them open.
    const bool showsPlans = _plansWereActive && !_detailWindow->active();
    _plansPanel->setVisible(showsPlans && !isVisiting());
    _btnPlans->setVisible(!_detailWindow->active() && !isVisiting());
    _btnSearch->setVisible(!isVisiting());
    _ownerPortrait->setVisible(isVisiting());
    _resourceBar->setVisible(!isSearching());

    if (const auto& plan = _detailWindow->planDetail()) {
        // The foot is never lower than 620 - 55 = 565. A cost label that reaches higher pushes the
        // buttons up with it: at -80 the foot is 540.
        const double foot = FOOT_OVER_PLAN + std::min(PLAN_DETAIL_TOP, plan->costLabelY());
        placeButtons(_btnPlans->y(), foot, foot);
    } else if (_detailWindow->active()) {
        // The plans button is hidden while a detail is active, so it simply keeps its present
        // place.
        placeButtons(_btnPlans->y(), FOOT_OVER_BUILDING, FOOT_OVER_BUILDING);
    } else if (showsPlans) {
        placeButtons(PLANS_BUTTON_ON_PANEL, FOOT_OVER_PLANS, FOOT_OVER_PLANS);
    } else {
        placeButtons(PLANS_BUTTON_FOOT - _btnPlans->height(), SEARCH_FOOT, COLLECT_ALL_FOOT);
    }
}

// `plansY` is an upper edge, while the other two are lower edges from which the height is taken: a
// foot of 791 puts a button 40 high at 751. Buttons of different heights thus line up at the
// bottom.
void ViewBlockBuild::placeButtons(double plansY, double searchFoot, double collectAllFoot) {
    _btnPlans->setY(plansY);
    _btnSearch->setY(searchFoot - _btnSearch->height());
    _btnCollectAll->setY(collectAllFoot - _btnCollectAll->height());
}

} // namespace corvane
