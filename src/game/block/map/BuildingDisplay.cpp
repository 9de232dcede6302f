/*
 * Turns a building record into a picture, or into a building site with a countdown badge. The
 * first record comes through setNewBuildingData() and later ones through setBuildingData(), which
 * compares the record with what is on show and starts or ends the construction. Pictures arrive by
 * callback, and showing one removes the spinner and raises BUILDING_LOADED. The badges are not
 * children of the display, so it has to move and remove them itself.
 */
#include "game/block/map/BuildingDisplay.h"

#include "framework/common/utils/ImageLoader.h"
#include "game/block/events/BuildingEvent.h"
#include "game/block/events/Relay.h"
#include "game/block/map/BadgeLayer.h"
#include "game/block/map/BlockCollectToolTip.h"
#include "game/block/map/BlockConstructionToolTip.h"
#include "game/block/map/Roads.h"
#include "platform/data/Number.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"

namespace corvane {
namespace {

/// From the top corner of the plot up to the foot of a badge.
constexpr double BADGE_LIFT = 10;
constexpr double SPINNER_STEP = 10;

Ref<DisplayObject> siteFor(const Footprint& footprint) {
    // The longer side comes first in the symbol's name, so plots of 2x3 and 3x2 share
    // "UnderConstruction_3x2".
    const auto [shorter, longer] = std::minmax(footprint.width, footprint.height);
    const std::string symbol = "UnderConstruction_" + std::to_string(longer) + "x" + std::to_string(shorter);
    return Sprite::hasSymbol(symbol) ? createWithSymbol<Artwork>(symbol) : nullptr;
}

} // namespace

void BuildingDisplay::construct() {
    Sprite::construct();
    _image = addChild(create<Sprite>(), "image");
    _collectTooltip = create<BlockCollectToolTip>(_imageLoader);
    relay(*_collectTooltip, this, BuildingEvent::EVENT_COLLECT_CLICKED);
}

int BuildingDisplay::id() const {
    return toInt32(_buildingData.id);
}

std::pair<double, double> BuildingDisplay::comparison() const {
    const Point corner = BlockGeometry::getPointByCoord(footprint().origin);
    return {corner.y, corner.x};
}

void BuildingDisplay::setNewBuildingData(const BuildingData& record) {
    setBuildingData(record);
    // An unfinished building needs no request: setBuildingData() has already put up its site and
    // raised BUILDING_LOADED.
    if (record.isFinished()) {
        showSpinner();
        loadPicture();
    }
}

void BuildingDisplay::setBuildingData(const BuildingData& record) {
    const Footprint before = footprint();
    _buildingData = record;
    setScaleX(record.isFlipped() ? -1 : 1);
    updateCollectTooltip();
    // Whether the countdown badge exists tells which state the display is in, so a record that
    // leaves the state unchanged neither starts a second countdown nor loads the picture again.
    if (record.isFinished() && _constructionTooltip)
        endConstruction();
    else if (!record.isFinished() && !_constructionTooltip)
        startConstruction();
    if (footprint().width != before.width || footprint().height != before.height)
        drawRoads();
    // Comes last because startConstruction() may just have made a badge that has no place yet.
    positionTooltips();
}

void BuildingDisplay::setSuspend(bool suspend) {
    if (suspend) {
        _loadingTimer.stop();
        if (_constructionTooltip)
            _constructionTooltip->kill();
    } else if (_constructionTooltip) {
        _constructionTooltip->setTargetBuildingData(_buildingData);
    } else if (isLoading()) {
        // Asks for the awaited picture again and restarts the spinner, whose timer was stopped on
        // suspending.
        setNewBuildingData(_buildingData);
    }
}

void BuildingDisplay::kill() {
    removeSpinner();
    removeConstructionTooltip();
    _collectTooltip->removeEventListeners(this);
    _collectTooltip->removeFromParent();
}

// Badges.

void BuildingDisplay::updateCollectTooltip() {
    const auto badges = _tooltipsClip.lock();
    if (!badges || !_buildingData.isCollectable())
        return _collectTooltip->removeFromParent();
    _collectTooltip->setTargetBuilding(refTo(this));
    // A collectable building that is still unfinished has its badge in the layer, but hidden.
    _collectTooltip->setVisible(_buildingData.isFinished());
    if (!_collectTooltip->parent()) {
        badges->add(_collectTooltip);
        _collectTooltip->setActive(true);
    }
}

void BuildingDisplay::startConstruction() {
    _constructionTooltip = create<BlockConstructionToolTip>();
    _constructionTooltip->setTargetBuildingData(_buildingData);
    relay(*_constructionTooltip, this, BuildingEvent::EVENT_HURRY_CLICKED, BuildingEvent::EVENT_BUILDING_COMPLETE);
    if (const auto badges = _tooltipsClip.lock())
        badges->add(_constructionTooltip);
    showPicture(siteFor(footprint()));
}

// The site stays on show until the picture has arrived.
void BuildingDisplay::endConstruction() {
    removeConstructionTooltip();
    loadPicture();
}

void BuildingDisplay::removeConstructionTooltip() {
    // The field is emptied first, so constructionTooltip() already answers none while the badge is
    // taken down.
    if (const auto badge = std::exchange(_constructionTooltip, nullptr)) {
        badge->kill();
        badge->removeFromParent();
    }
}

void BuildingDisplay::positionTooltips() {
    // The origin and the front corner are opposite corners of the plot, so its middle lies at half
    // the front corner's x.
    const double pictureCenter = BlockGeometry::plotPoint(footprint().width, footprint().height).x / 2;
    const Point foot = position() + Point{pictureCenter, -BADGE_LIFT};
    _collectTooltip->setPosition(foot);
    if (_constructionTooltip)
        _constructionTooltip->setPosition(foot);
}

// The picture and the streets.

void BuildingDisplay::loadPicture() {
    const std::string url = _buildingData.imageURL();
    _imageLoader->request(url, callback(this, &BuildingDisplay::onPicture, url));
}

void BuildingDisplay::onPicture(const BitmapData& picture, const std::string& url) {
    // The record may have changed while the picture was on its way. A late picture is dropped if
    // its address is no longer wanted or the building is a site.
    if (url == _buildingData.imageURL() && _buildingData.isFinished())
        showPicture(create<Bitmap>(picture));
}

void BuildingDisplay::showPicture(Ref<DisplayObject> picture) {
    // Null leaves the image empty but still counts as loaded, so a site without a symbol does not
    // hold up the loading.
    _image->removeAllChildren();
    if (picture)
        fitPicture(*_image->addChild(std::move(picture)));
    removeSpinner();
    dispatchEvent(BUILDING_LOADED);
}

// As wide as the plot, and standing on its front corner.
void BuildingDisplay::fitPicture(DisplayObject& picture) const {
    const Footprint plot = footprint();
    const Point front = BlockGeometry::plotPoint(plot.width, plot.height);
    // A plot of 2x3 is (2 + 3) / 2 = 2.5 tiles wide on the screen.
    picture.setScale(BlockGeometry::TILE_WIDTH * (plot.width + plot.height) / 2 / picture.width());
    const Rect box = picture.bounds();
    // The box is measured after scaling. Multiplying by scaleX() cancels the mirroring of a
    // flipped display, which would otherwise throw the picture to the wrong side of the origin.
    picture.setPosition(scaleX() * front.x / 2 - box.center().x, front.y - box.bottom());
}

void BuildingDisplay::drawRoads() {
    for (const auto& road : std::exchange(_roads, {}))
        removeChild(road);
    Footprint plot = footprint();
    // The streets are mirrored along with the display, so a flipped building lays them for swapped
    // sides and the mirroring brings them back onto the real plot.
    if (_buildingData.isFlipped())
        std::swap(plot.width, plot.height);
    for (const RoadPiece& piece : roadsAround(plot.width, plot.height)) {
        const auto road = createWithSymbol<Artwork>(piece.symbol);
        road->setPosition(piece.position);
        // The first piece goes on top of the children; the others go to the bottom, each beneath
        // the one before.
        addChildAt(road, _roads.empty() ? numChildren() : 0);
        _roads.push_back(road);
    }
}

// The spinner.

void BuildingDisplay::showSpinner() {
    removeSpinner();
    _loadingGraphic = addChild(createWithSymbol<Artwork>("LoadingSprite"), "loadingGraphic");
    _loadingGraphic->setY(BlockGeometry::TILE_HEIGHT / 2);
    // Undoes the display's mirroring, so the spinner looks the same on a flipped building.
    _loadingGraphic->setScaleX(scaleX());
    _loadingTimer.start(callback(this, &BuildingDisplay::turnSpinner));
}

void BuildingDisplay::turnSpinner() {
    _loadingGraphic->setRotation(_loadingGraphic->rotation() + SPINNER_STEP);
}

void BuildingDisplay::removeSpinner() {
    // The timer stops before the graphic goes, because turnSpinner() uses the graphic without
    // checking it.
    _loadingTimer.stop();
    removeChild(std::exchange(_loadingGraphic, nullptr));
}

} // namespace corvane
