/*
 * Fills a platform's service slots with the Qt implementations, and replaces Qt's message output
 * for the whole process.
 */
#include "platform/qt/services/QtPlatform.h"

#include "platform/qt/services/KeyringSecretStore.h"
#include "platform/qt/services/QtAudio.h"
#include "platform/qt/services/QtBrowser.h"
#include "platform/qt/services/QtDevice.h"
#include "platform/qt/services/QtFiles.h"
#include "platform/qt/services/QtHttpTransport.h"
#include "platform/qt/services/QtLifecycle.h"
#include "platform/qt/services/QtPictureLoader.h"
#include "platform/services/Platform.h"

#include <QString>

#include <cstdio>

namespace corvane {

void installQtServices(Platform& platform, const std::string& storageDirectory, NetworkActivity& activity) {
    // Comes first, since the secret store takes its directory from here, and since a throw for an
    // unusable directory then leaves the other services as they were.
    platform.files = create<QtFiles>(storageDirectory);
    platform.secrets = create<KeyringSecretStore>(platform.files->directories().storage);
    platform.http = create<QtHttpTransport>(activity);
    platform.pictures = create<QtPictureLoader>(activity);
    platform.device = create<QtDevice>();
    platform.lifecycle = create<QtLifecycle>();
    platform.browser = create<QtBrowser>();
    platform.audio = create<QtAudio>();
}

void silenceQt() {
    // This takes the place of Qt's own handler, so what it does not print is lost. Qt ends the
    // program after a fatal message, once the handler has returned.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

} // namespace corvane
