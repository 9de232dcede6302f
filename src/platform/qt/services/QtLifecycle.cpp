/*
 * Feeds Qt's application state into the lifecycle, and turns EXITING into the end of the event
 * loop. Both go through _receiver, so destroying it disconnects the signal and discards an exit
 * that is still queued.
 */
#include "platform/qt/services/QtLifecycle.h"

#include <QGuiApplication>

namespace corvane {

QtLifecycle::QtLifecycle() : _receiver(std::make_unique<QObject>()) {}

QtLifecycle::~QtLifecycle() = default;

void QtLifecycle::construct() {
    // qGuiApp must exist by now.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, _receiver.get(),
                     Callback(callback(this, &QtLifecycle::followWindow)));
    addEventListener(EXITING, this, &QtLifecycle::endEventLoop);
}

void QtLifecycle::followWindow() {
    setActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
}

void QtLifecycle::endEventLoop() {
    // Queued, since the loop may not have begun yet.
    QMetaObject::invokeMethod(
        _receiver.get(), [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}

} // namespace corvane
