#pragma once

#include "framework/common/views/ViewManager.h"

namespace corvane {

class MobileApplication;

/// A view manager that centres modals on the application's logical size.
class MobileViewManager : public ViewManager {
public:
    /// Asking before setApplication() is a logic error.
    MobileApplication& application() const;
    void setApplication(MobileApplication& application);

    Ref<View> showView(Ref<View> view, bool hide = true, const Value::List& params = {}) override;

private:
    void centerModal(View& modal) const;

    Weak<MobileApplication> _application;
};

} // namespace corvane
