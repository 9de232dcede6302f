#include "framework/mobile/ui/TapButton.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "framework/utils/AMFLoaderRequest.h"
#include "game/block/data/BlockLimits.h"
#include "game/block/data/CorvaneBlockSystem.h"
#include "game/block/map/BlockMap.h"
#include "game/block/map/BuildingLayer.h"
#include "game/block/widgets/BlockPlayerInfo.h"
#include "game/block/widgets/PlansPanel.h"
#include "game/block/widgets/ResourceBar.h"
#include "game/mobile/CallKinds.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/views/places/block/BlockActions.h"
#include "game/mobile/views/places/block/BlockService.h"
#include "game/mobile/views/places/block/ViewBlockCorvane.h"
#include "game/shared/Replies.h"
#include "game/shared/WebAddress.h"
#include "platform/data/Number.h"

namespace corvane {
namespace {

int cellsUnder(const Value& block, std::string_view key) {
    return Footprint::cellsFrom(block[key].toNumber());
}

/// A reply may tell of the buildings alone, and that leaves the grid as it is.
int sideUnder(const Value& block, std::string_view key, int present) {
    return block[key].isNothing() ? present : cellsUnder(block, key);
}

bool isTextlessFailure(const AMFLoaderEvent& reply) {
    return firstErrorOf(reply) == "";
}

/// The player whose block a view reply shows, as the call named them.
std::string ownerNameOf(const AMFLoaderEvent& reply) {
    const auto& request = reply.request();
    return request && request->params.size() > 1 ? request->params[1].toText() : "";
}

/// What the player is told of a reply; none when all is well. Most successes keep their error texts to themselves.
std::optional<std::string> errorOf(const AMFLoaderEvent& reply) {
    if (isTextlessFailure(reply))
        return "An unknown error has occurred";
    if (!reply.success || reply.methodCalled == BlockService::INIT)
        return firstErrorOf(reply);
    if (reply.methodCalled == BlockService::VIEW || reply.methodCalled == BlockService::UPGRADE)
        return allErrorsOf(reply);
    return std::nullopt;
}

} // namespace

// The loading overlay needs no word here: it goes with the call that it was raised for.
// A search that the player still waits for is not lost to a read of the block's own that the server answered later and
// that came first: the visited block is what the player asked for. Only what it says of the player is older than what
// is shown.
void ViewBlockCorvane::amfUpdate(const AMFLoaderEvent& reply) {
    const Value& params = reply.params;
    if (CorvaneBlockSystem::stepClock(reply.serverTime))
        updatePlayerInfo(params["user"]);
    else if (!_service->bringsAwaitedVisit(reply))
        return catchUpWith(reply);
    if (!waitsFor(reply))
        return;
    if (isOversized(params["block"]))
        return app().showError("This block is too large to be shown.");
    if (reply.methodCalled == BlockService::INIT) {
        if (firstErrorOf(reply)) {
            _service->onInitRefused();
            return showOutcome(reply);
        }
        setBlockData(params);
    }
    updateVisit(reply);
    if (params["block"].isRecord())
        updateBlock(params["block"]);
    if (!isVisiting())
        _resourceBar->updateResources(params["resources"]);
    updateCollectAll(params["user"]);
    if (!isVisiting() && reply.success && params["block"].isRecord())
        onHomeBlockShown();
    showOutcome(reply);
}

// A newer reply came first and may not tell what this action did, as a refusal to collect tells nothing of the collect
// that emptied the till. The block is asked for again, so that it shows nothing that the server no longer holds.
void ViewBlockCorvane::catchUpWith(const AMFLoaderEvent& reply) {
    if (!isVisiting() && reply.methodCalled.starts_with(BlockService::PREFIX) && !fetchesList(reply.methodCalled))
        _service->refresh();
}

// A visited block comes only with the latest search that is still awaited. During a visit nothing else counts that the
// player does not wait for, such as the record that the client reads by itself: it tells nothing of the visited block.
bool ViewBlockCorvane::waitsFor(const AMFLoaderEvent& reply) const {
    if (reply.methodCalled == BlockService::VIEW)
        return _service->bringsAwaitedVisit(reply);
    return !isVisiting() || app().playerWaitsFor(reply.requestID);
}

void ViewBlockCorvane::updatePlayerInfo(const Value& user) {
    for (const auto& [key, show] : {std::pair{"cash", &BlockPlayerInfo::setCash},
                                    {"diamonds", &BlockPlayerInfo::setDiamonds},
                                    {"level", &BlockPlayerInfo::setLevel}})
        if (!user[key].isNothing())
            (*_playerInfo.*show)(user[key].toNumber());
}

void ViewBlockCorvane::setBlockData(const Value& params) {
    const Value block = params["block"];
    updateMaxSize(block);
    _map->buildEmptyMap(cellsUnder(block, "cols"), cellsUnder(block, "rows"));
    _plansPanel->updatePlans(block["availableBuildings"]);
    _resourceBar->setResources(params["resources"]);
    _map->buildings().setBuildings(block["buildings"]);
    _service->onBlockLoaded(params["blockkey"]);
}

// By whatever reply it came, the player's block is there, and the overlay need wait no longer.
void ViewBlockCorvane::onHomeBlockShown() {
    _service->onBlockShown();
    if (_service->hasBlock())
        app().endStandBy(*this);
}

void ViewBlockCorvane::updateVisit(const AMFLoaderEvent& reply) {
    const bool wasVisiting = isVisiting();
    // It brings no block. The visit ends as the player ends it, by the way home, and the visited block stays till then.
    // Without the search box the way home is out already.
    if (wasVisiting && reply.success && !reply.methodCalled.starts_with(BlockService::PREFIX)) {
        if (isSearching())
            closeSearch();
        return;
    }
    if (reply.success) {
        setIsVisiting(reply.methodCalled == BlockService::VIEW);
        if (isVisiting())
            _visitedName = ownerNameOf(reply);
    }
    // Ids are unique only within one block.
    if (wasVisiting || isVisiting())
        _map->buildings().removeAllBuildings();
    if (!isVisiting()) {
        _service->restartAutoRefresh();
    } else if (reply.success) {
        _service->stopAutoRefresh();
        showOwnerPortrait(webAddress(reply.params["block"]["owner"]["avatarMedium"].toText()));
    }
}

void ViewBlockCorvane::updateBlock(const Value& block) {
    if (!isVisiting()) {
        _actions->updateExpansionCosts(block);
        updateMaxSize(block);
    }
    const int columns = sideUnder(block, "cols", _map->mapWidth());
    const int rows = sideUnder(block, "rows", _map->mapHeight());
    if (columns != _map->mapWidth() || rows != _map->mapHeight())
        _map->updateMapTileDimensions(columns, rows);
    if (block["buildings"].truthy())
        _map->updateBuildings(block["buildings"]);
}

void ViewBlockCorvane::updateMaxSize(const Value& block) {
    if (const int size = cellsUnder(block, "max_size"); size != 0)
        _map->maxMapSize = size;
}

void ViewBlockCorvane::updateCollectAll(const Value& user) {
    if (user.truthy() || isVisiting())
        _btnCollectAll->setVisible(!isVisiting() && wholePart(user["premium_days"].toNumber()) > 0 &&
                                   _map->buildings().hasResourcesToGather());
}

void ViewBlockCorvane::showOutcome(const AMFLoaderEvent& reply) {
    if (reply.success || isTextlessFailure(reply))
        showGathered(reply);
    const bool isExpansion =
        reply.methodCalled == BlockService::ADD_ROW || reply.methodCalled == BlockService::ADD_COLUMN;
    if (const auto error = errorOf(reply))
        app().showError(*error);
    else if (isExpansion && reply.params["msg"].truthy())
        app().showConfirmation(reply.params["msg"].toText());
}

void ViewBlockCorvane::showGathered(const AMFLoaderEvent& reply) {
    BuildingLayer& buildings = _map->buildings();
    const Value& params = reply.params;
    if (reply.methodCalled == BlockService::GATHER && params["item"].truthy())
        buildings.showItemGathered(params["buildingid"].toInt32(), params["item"]);
    else if (reply.methodCalled == BlockService::GATHER_ALL)
        for (const auto& [id, item] : params["collected"]["items"].members())
            buildings.showItemGathered(toInt32(textToNumber(id)), item);
}

} // namespace corvane
