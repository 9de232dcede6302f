#pragma once

#include "platform/events/EventDispatcher.h"

namespace corvane {

/// The application as the system sees it. Its keys are heard on the Stage; a Back that nobody takes leaves it.
class Lifecycle : public EventDispatcher {
public:
    /// Raised once, after the entry class has been made, and followed by the first ACTIVATE.
    static constexpr EventType<> INVOKE{"invoke"};
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    static constexpr EventType<> EXITING{"exiting"};

    /// Raises EXITING, once. The program ends when the present event has been handled.
    void exit();
    bool exited() const { return _exited; }

    // For whoever runs the application.
    void launch();
    void setActive(bool active);

private:
    bool _active = false;
    bool _exited = false;
};

} // namespace corvane
