#pragma once

#include "platform/qt/services/NetworkActivity.h"
#include "platform/services/HttpTransport.h"
#include "platform/services/TicketTable.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace corvane {

/// HTTP and HTTPS through Qt, with certificates verified. A call goes only where url::isConfidential() allows.
/// Why a connection fails is written to the platform's connection diagnostics here, where it is known best.
class QtHttpTransport final : public HttpTransport {
public:
    static constexpr std::size_t MAX_RESPONSE_SIZE = 8 << 20;
    /// Real milliseconds. Callers give up sooner; this only frees the connection of a server that has gone silent.
    static constexpr int SILENCE_LIMIT = 60'000;

    explicit QtHttpTransport(NetworkActivity& activity, int silenceLimit = SILENCE_LIMIT);
    ~QtHttpTransport() override;

    Ticket send(HttpRequest request, Handler onDone) override;
    void cancel(Ticket ticket) override;

private:
    struct Exchange {
        Handler onDone;
        NetworkActivity::Job job;
        std::string url;
        QNetworkReply* reply = nullptr;
        HttpResponse response;
        std::string distrust; ///< What is wrong with the server's certificate.
    };

    QNetworkAccessManager& managerFor(HttpRequest::Kind kind);
    void watch(QNetworkReply* reply, Ticket ticket);
    void distrust(const std::string& why, Ticket ticket);
    void receive(Ticket ticket);
    void complete(Ticket ticket);
    void diagnose(const Exchange& exchange, HttpResponse& response);
    void finish(Ticket ticket, const HttpResponse& response);
    std::optional<Exchange> end(Ticket ticket);

    NetworkActivity& _activity;
    std::map<HttpRequest::Kind, std::unique_ptr<QNetworkAccessManager>> _managers;
    int _silenceLimit;
    TicketTable<Exchange> _exchanges;
};

} // namespace corvane
