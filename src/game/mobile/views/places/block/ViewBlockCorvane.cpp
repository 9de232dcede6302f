#include "game/mobile/views/places/block/ViewBlockCorvane.h"

#include "framework/utils/AMFLoader.h"
#include "game/block/data/CorvaneBlockSystem.h"
#include "game/block/events/BuildingEvent.h"
#include "game/block/map/BlockCollectToolTip.h"
#include "game/block/map/BlockMap.h"
#include "game/block/map/BuildingDisplay.h"
#include "game/block/map/BuildingLayer.h"
#include "game/block/widgets/BlockPlayerInfo.h"
#include "game/block/windows/BlockDetailWindow.h"
#include "game/block/windows/BlockSearchBox.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/panels/CVPanelPlaces.h"
#include "game/mobile/panels/CVSubPanelBlock.h"
#include "game/mobile/views/ViewCorvaneApp.h"
#include "game/mobile/views/places/block/BlockActions.h"
#include "game/mobile/views/places/block/BlockService.h"

namespace corvane {

CorvaneApp& ViewBlockCorvane::app() const {
    return dynamic_cast<CorvaneApp&>(main());
}

void ViewBlockCorvane::viewInitialized() {
    ViewBlockBuild::viewInitialized();
    CorvaneBlockSystem::resetClock();
    createParts(app().imageLoader, {0, 0, app().appWidth(), app().appHeight()});
    _service = create<BlockService>(app());
    _actions = create<BlockActions>(app(), _service, _detailWindow);
    _actions->listenTo(*_map);
    _actions->listenTo(*_detailWindow);
    _actions->listenTo(*_searchBox);
    _map->addEventListener(BuildingEvent::EVENT_BUILDING_COMPLETE, this, &ViewBlockCorvane::onBuildingComplete);
    _map->addEventListener(BuildingLayer::EVENT_ALL_BUILDINGS_LOADED, &app(), &CorvaneApp::hideLoading);
    listenToApp();
}

void ViewBlockCorvane::listenToApp() {
    UserObject& user = *app().user;
    user.addEventListener(UserObject::EVENT_USER_DATA_LOADED, this, &ViewBlockCorvane::onUserUpdated);
    user.addEventListener(UserObject::EVENT_USER_DATA_UPDATED, this, &ViewBlockCorvane::onUserUpdated);
    user.addEventListener(UserObject::EVENT_PLAYER_CHANGED, this, &ViewBlockCorvane::onPlayerChanged);
    app().amfLoader->addEventListener(AMFCallEvent::CALL_ENDED, this, &ViewBlockCorvane::onCallEnded);
}

void ViewBlockCorvane::onUserUpdated() {
    const UserObject& user = *app().user;
    _playerInfo->setCash(user.cash);
    _playerInfo->setDiamonds(user.diamonds);
    _playerInfo->setLevel(user.level);
}

void ViewBlockCorvane::onPlayerChanged() {
    _service->forget();
    _actions->forgetExpansionCosts();
    clear();
}

void ViewBlockCorvane::onShow() {
    ViewBlockBuild::onShow();
    _service->open(sessionId);
    if (!_service->hasBlock())
        waitForBlock();
}

// An empty map, an old one or another player's would pass for the player's block, and a new session has no key for it
// until the block comes. So the overlay stays over the map, at home, until the block has come.
void ViewBlockCorvane::waitForBlock() {
    _service->onBlockLost();
    if (isVisiting()) {
        setIsVisiting(false);
        _map->buildings().removeAllBuildings();
        closeSearch();
    }
    app().standByWithLoading(*this, BlockService::LOADING);
}

void ViewBlockCorvane::onHide() {
    app().endStandBy(*this);
    _service->close();
    ViewBlockBuild::onHide();
}

void ViewBlockCorvane::close() {
    app().view<ViewCorvaneApp>()->returnTo(CVPanelPlaces::PANEL_NAME, CVSubPanelBlock::TAB_NAME);
    // The block's replies leave the user record alone, so the console does not know yet what was earned or spent.
    app().updateUser();
}

void ViewBlockCorvane::backTapped() {
    if (closeHelpOrSearch())
        return;
    if (_detailWindow->active())
        _detailWindow->hide();
    else
        app().showConfirmation("Are you sure you want to leave your Block?", CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE,
                               callback(this, &ViewBlockCorvane::close));
}

void ViewBlockCorvane::menuTapped() {
    if (!_detailWindow->active())
        togglePlans();
}

// The block is asked for as its refresh asks for it, and a visited one again by its owner's name, with no overlay.
void ViewBlockCorvane::reload() {
    if (!isVisiting())
        return _service->refresh();
    if (_visitedName.empty())
        return;
    if (const auto sent = _service->call(BlockService::VIEW, {_visitedName}))
        _visitReloadID = sent->requestID;
}

void ViewBlockCorvane::collectAll() {
    _actions->collectAll();
}

void ViewBlockCorvane::onSearchClosed() {
    if (isVisiting())
        _service->callWithLoading("Loading your block...", BlockService::REFRESH);
}

void ViewBlockCorvane::onBuildingComplete() {
    if (!isVisiting())
        _service->refresh();
}

// A call can fail, or its reply be dropped or refused, and nothing must be left waiting for it. A failed init or
// refresh is tried again when the refresh timer next fires.
void ViewBlockCorvane::onCallEnded(const AMFCallEvent& event) {
    const AMFLoaderRequest& request = *event.request;
    if (request.method == BlockService::GATHER) {
        if (const auto building = _map->buildings().buildingById(request.params.back().toInt32()))
            building->collectTooltip()->setActive(true);
    } else if ((request.method == BlockService::REFRESH || request.method == BlockService::INIT) && active()) {
        // The search box closed during a visit, and the way home failed. The player asked to be home, and is.
        if (isVisiting() && !isSearching() && app().playerWaitsFor(request.requestID))
            waitForBlock();
        if (!isVisiting())
            _service->restartAutoRefresh();
    }
}

} // namespace corvane
