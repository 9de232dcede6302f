#pragma once

#include "platform/services/Lifecycle.h"

class QObject;

namespace corvane {

/// Ties the lifecycle to Qt's: the application is active while its window is, and exit() ends the event loop.
class QtLifecycle final : public Lifecycle {
public:
    QtLifecycle();
    ~QtLifecycle() override;

protected:
    void construct() override;

private:
    void followWindow();
    void endEventLoop();

    std::unique_ptr<QObject> _receiver;
};

} // namespace corvane
