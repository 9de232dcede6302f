/*
 * Reaches the application through the view's manager; the cast throws std::bad_cast if that is no
 * MobileViewManager.
 */
#include "framework/mobile/ui/MobileView.h"

#include "framework/mobile/ui/MobileViewManager.h"

namespace corvane {

MobileApplication& MobileView::application() const {
    return viewManager().application();
}

MobileViewManager& MobileView::viewManager() const {
    return dynamic_cast<MobileViewManager&>(main());
}

} // namespace corvane
