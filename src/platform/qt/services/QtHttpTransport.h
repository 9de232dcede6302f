#pragma once

#include "platform/qt/services/NetworkActivity.h"
#include "platform/services/HttpTransport.h"
#include "platform/services/TicketTable.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace corvane {

/// HTTP and HTTPS through Qt, with certificates verified. A call goes only where url::isConfidential() allows.
class QtHttpTransport final : public HttpTransport {
public:
    static constexpr std::size_t MAX_RESPONSE_SIZE = 8 << 20;

    explicit QtHttpTransport(NetworkActivity& activity);
    ~QtHttpTransport() override;

    Ticket send(HttpRequest request, Handler onDone) override;
    void cancel(Ticket ticket) override;

private:
    struct Exchange {
        Handler onDone;
        NetworkActivity::Job job;
        QNetworkReply* reply = nullptr;
        HttpResponse response;
    };

    QNetworkAccessManager& managerFor(HttpRequest::Kind kind);
    void watch(QNetworkReply* reply, Ticket ticket);
    void receive(Ticket ticket);
    void complete(Ticket ticket);
    void finish(Ticket ticket, const HttpResponse& response);
    std::optional<Exchange> end(Ticket ticket);

    NetworkActivity& _activity;
    std::map<HttpRequest::Kind, std::unique_ptr<QNetworkAccessManager>> _managers;
    TicketTable<Exchange> _exchanges;
};

} // namespace corvane
