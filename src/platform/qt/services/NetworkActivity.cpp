/*
 * Tracks work by two counters, one of running jobs and one of steps, and handles Qt's events until
 * the steps move.
 */
#include "platform/qt/services/NetworkActivity.h"

#include <QCoreApplication>
#include <QTimer>

namespace corvane {

NetworkActivity::Job NetworkActivity::begin() {
    ++_jobs;
    progress();
    // The pointer does not own the object. Dropping its last copy ends the job, so the activity
    // must outlive every job.
    return {this, [](NetworkActivity* activity) {
                --activity->_jobs;
                activity->progress();
            }};
}

bool NetworkActivity::awaitProgress(int patience) {
    const std::uint64_t before = _steps;
    // Also wakes the loop below, which would otherwise sleep on when no event comes.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(patience);
    while (busy() && _steps == before && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Only an event loop does this by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return _steps != before;
}

} // namespace corvane
