#include "platform/qt/services/ConnectionFailure.h"

#include "platform/data/Number.h"

#include <QNetworkRequest>

#include <set>

namespace corvane {
namespace {

/// A few words for what is wrong with a certificate, and their place in the list: the checks find them in any order.
std::pair<int, std::string> reasonFor(const QSslError& error) {
    switch (error.error()) {
    case QSslError::SelfSignedCertificate: return {0, "self-signed"};
    case QSslError::CertificateExpired: return {1, "expired"};
    case QSslError::CertificateNotYetValid: return {2, "not valid yet"};
    case QSslError::CertificateRevoked: return {3, "revoked"};
    case QSslError::HostNameMismatch: return {4, "issued for another host"};
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate: return {5, "issued by an unknown authority"};
    default: return {6, error.errorString().toStdString()};
    }
}

} // namespace

std::string distrustOf(const QList<QSslError>& errors) {
    std::set<std::pair<int, std::string>> reasons;
    for (const QSslError& error : errors)
        reasons.insert(reasonFor(error));
    std::string distrust;
    for (const auto& [place, words] : reasons)
        distrust.append(distrust.empty() ? "" : ", ").append(words);
    return distrust;
}

ConnectionFault connectionFailure(const QNetworkReply& reply, const std::string& distrust) {
    const std::string timedOut(ConnectionDiagnostics::TIMED_OUT);
    switch (reply.error()) {
    case QNetworkReply::SslHandshakeFailedError:
        return {distrust.empty() ? "no secure connection could be set up"
                                 : "the certificate is not trusted (" + distrust + ")"};
    case QNetworkReply::HostNotFoundError: return {"the host is not found"};
    case QNetworkReply::ConnectionRefusedError: return {"the connection is refused"};
    case QNetworkReply::TimeoutError: return {timedOut};
    case QNetworkReply::OperationCanceledError:
        // The transport forgets a reply before it aborts one, so only the transfer limit cancels a reply that it hears.
        return {timedOut, "silent for " + numberToText(reply.request().transferTimeout() / 1000.0) + " s"};
    default: return {};
    }
}

} // namespace corvane
