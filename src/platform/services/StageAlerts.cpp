/*
 * Shows queued alerts one by one: an alert stays at the front of the queue while its box is up,
 * which is how show() knows to wait.
 */
#include "platform/services/StageAlerts.h"

#include "platform/display/Stage.h"
#include "platform/services/AlertBox.h"

namespace corvane {

void StageAlerts::show(Alert alert) {
    _queue.push_back(std::move(alert));
    if (_queue.size() == 1)
        showFirst();
}

void StageAlerts::showFirst() {
    Alert shown = _queue.front();
    shown.onClose = callback(this, &StageAlerts::onChosen);
    _box = Stage::current().addChild(create<AlertBox>(std::move(shown)), "alert");
}

void StageAlerts::onChosen(int button) {
    // Copied because the pop destroys the original, and called last so that a handler which calls
    // show() finds the queue up to date.
    const auto onClose = _queue.front().onClose;
    _queue.pop_front();
    Stage::current().removeChild(_box.lock());
    if (!_queue.empty())
        showFirst();
    onClose(button);
}

} // namespace corvane
