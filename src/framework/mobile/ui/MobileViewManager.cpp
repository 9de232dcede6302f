/*
 * Adds centring to the common view manager: showView() lets the base class show the view, then
 * places a modal by the application's logical size.
 */
#include "framework/mobile/ui/MobileViewManager.h"

#include "framework/mobile/core/MobileApplication.h"
#include "framework/mobile/ui/MobileView.h"

#include <stdexcept>

namespace corvane {

MobileApplication& MobileViewManager::application() const {
    // The reference is weak, so an application that has since been destroyed throws as well.
    const auto application = _application.lock();
    if (!application)
        throw std::logic_error("the view manager has no application");
    return *application;
}

void MobileViewManager::setApplication(MobileApplication& application) {
    _application = refTo(&application);
}

Ref<View> MobileViewManager::showView(Ref<View> view, bool hide, const Value::List& params) {
    const auto shown = ViewManager::showView(std::move(view), hide, params);
    if (shown && shown->modal) {
        // Centring comes first, so that onMobilePositioned() finds the modal in its place.
        centerModal(*shown);
        if (auto* mobileView = dynamic_cast<MobileView*>(shown.get()))
            mobileView->onMobilePositioned();
    }
    return shown;
}

void MobileViewManager::centerModal(View& modal) const {
    const Rect extent = modal.useVisibleBounds ? modal.visibleBounds() : Rect{0, 0, modal.width(), modal.height()};
    // Without visible bounds, a modal 400 wide in an application 1024 wide goes to x = 312.
    modal.setPosition((application().appWidth() - extent.right()) / 2,
                      (application().appHeight() - extent.bottom()) / 2);
}

} // namespace corvane
