#pragma once

#include "framework/common/views/View.h"

namespace corvane {

class MobileApplication;
class MobileViewManager;

/// A view that knows its application, from viewInitialized() on.
class MobileView : public View {
public:
    MobileApplication& application() const;

    /// Runs after the view has been centred as a modal.
    virtual void onMobilePositioned() {}

protected:
    MobileViewManager& viewManager() const;
};

} // namespace corvane
