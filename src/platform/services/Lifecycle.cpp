/*
 * Turns state changes into events: activation is reported only when it differs from the last, and
 * not at all after exit().
 */
#include "platform/services/Lifecycle.h"

namespace corvane {

void Lifecycle::exit() {
    if (!std::exchange(_exited, true))
        dispatchEvent(EXITING);
}

void Lifecycle::launch() {
    dispatchEvent(INVOKE);
    setActive(true);
}

void Lifecycle::setActive(bool active) {
    if (!_exited && std::exchange(_active, active) != active)
        dispatchEvent(active ? ACTIVATE : DEACTIVATE);
}

} // namespace corvane
