/*
 * Hands an address to the desktop, and reports failure for one that Qt cannot parse.
 */
#include "platform/qt/services/QtBrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace corvane {

bool QtBrowser::launch(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    return address.isValid() && QDesktopServices::openUrl(address);
}

} // namespace corvane
