/*
 * Gives screens and modals their shared life cycle, driven by the ViewManager. init() links a view
 * to its manager at registration; setActive() then puts it into the manager's display list or
 * takes it out, and setSuspended() dims it under a modal. hideMe() goes through the manager, so
 * that its record of what is open stays right.
 */
#include "framework/common/views/View.h"

#include "framework/common/views/ViewManager.h"
#include "platform/display/BitmapData.h"

#include <stdexcept>

namespace corvane {
namespace {

constexpr Fill DIM{0x1E1E1E, 0.6};

} // namespace

View::View() {
    setVisible(false);
}

void View::init(ViewManager& manager) {
    // Set before the event, so viewInitialized() can already use main().
    _main = refTo(&manager);
    addEventListener(VIEW_INITIALIZED, this, &View::viewInitialized);
    dispatchEvent(VIEW_INITIALIZED);
}

ViewManager& View::main() const {
    const auto manager = _main.lock();
    if (!manager)
        throw std::logic_error("the view is not registered with a manager");
    return *manager;
}

std::string View::viewInstanceName() const {
    return _instanceID ? _viewName + ":" + *_instanceID : _viewName;
}

void View::setActive(bool active) {
    if (active == _active)
        return;
    // Keeps the view alive through onHide(), even if leaving the display list or the hook drops
    // other references.
    const auto self = refTo(this);
    // Changed before onHide() runs, so a nested setActive(false) returns at once.
    _active = active;
    setVisible(active);
    if (!active) {
        main().removeChild(self);
        onHide();
    } else if (!parent()) {
        // Taking the overlay's own index puts the view directly beneath it: with the overlay at 2,
        // the view gets 2 and the overlay moves to 3.
        main().addChildAt(self, main().childIndex(main().overlay()));
    }
}

void View::setSuspended(bool suspended) {
    if (suspended == _suspended)
        return;
    _suspended = suspended;
    setMouseChildren(!suspended);
    if (!suspended)
        updateOverlay();
    updateDimLayer();
}

void View::updateDimLayer() {
    if (!_dimLayer) {
        _dimLayer = create<Sprite>();
        _dimLayer->graphics().drawRect({0, 0, width(), height()}, DIM);
    }
    addChild(_dimLayer)->setVisible(_suspended);
}

void View::updateOverlay() {
    // A modal leaves the overlay as the view below it has set it.
    if (!modal)
        main().overlay()->setVisible(!hideOverlay);
}

void View::onShow() {
    updateOverlay();
}

void View::hideMe() {
    main().hideView(refTo(this));
}

Rect View::visibleBounds() const {
    return BitmapData::capture(*this, {0, 0, width(), height()}).visibleBounds();
}

} // namespace corvane
