#pragma once

#include "platform/services/ConnectionDiagnostics.h"

#include <QList>
#include <QNetworkReply>
#include <QSslError>

namespace corvane {

/// Why a server's certificate is not trusted, such as "self-signed, expired".
std::string distrustOf(const QList<QSslError>& errors);

/// Why a reply had no connection; no cause for a failure that is not the connection's, such as an answer that breaks
/// off. `distrust` is what distrustOf() found, if anything.
ConnectionFault connectionFailure(const QNetworkReply& reply, const std::string& distrust);

} // namespace corvane
