#include "platform/qt/services/QtHttpTransport.h"

#include "platform/data/Remoting.h"
#include "platform/qt/services/ConnectionFailure.h"
#include "platform/services/Platform.h"
#include "platform/services/Url.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

namespace corvane {
namespace {

using Kind = HttpRequest::Kind;

constexpr int MAX_REDIRECTS = 5;

/// When a connection drops before the reply, Qt silently sends the request again, and a purchase would be paid twice.
/// It cannot do that with a body that it may neither buffer nor rewind.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(std::string bytes) : _bytes(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return std::ssize(_bytes) - _sent + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 room) override {
        if (_sent == std::ssize(_bytes))
            return -1;
        const auto count = static_cast<qint64>(_bytes.copy(data, room, _sent));
        _sent += count;
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const std::string _bytes;
    qint64 _sent = 0;
};

/// Asking the system for its proxy is slow, and nothing meant for this machine may leave it through one.
class ProxyUnlessLoopback final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (url::isLoopback(query.url().toString().toStdString()))
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

/// Why the request may not be sent; empty when it may.
std::string objectionTo(const HttpRequest& request) {
    if (!url::isWebAddress(request.url))
        return "Not an http or https address";
    if (request.kind == Kind::Call && !url::isConfidential(request.url))
        return "The gateway must be HTTPS, or on this machine";
    return {};
}

QNetworkRequest describe(const HttpRequest& request, int silenceLimit) {
    QNetworkRequest described(QUrl(QString::fromStdString(request.url)));
    described.setTransferTimeout(silenceLimit);
    described.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    described.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.kind == Kind::Picture
                                                                         ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                         : QNetworkRequest::ManualRedirectPolicy);
    // On this machine a new connection costs nothing, while an idle one ties up a thread of the server, which may
    // also close it just as a call goes out.
    if (url::isLoopback(request.url))
        described.setRawHeader("Connection", "close");
    return described;
}

QNetworkReply* postOnce(QNetworkAccessManager& manager, QNetworkRequest request, std::string bytes) {
    request.setHeader(QNetworkRequest::ContentTypeHeader, remoting::CONTENT_TYPE);
    request.setHeader(QNetworkRequest::ContentLengthHeader, static_cast<qint64>(bytes.size()));
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    auto* body = new OneShotBody(std::move(bytes));
    QNetworkReply* reply = manager.post(request, body);
    body->setParent(reply);
    return reply;
}

QNetworkReply* start(QNetworkAccessManager& manager, HttpRequest request, int silenceLimit) {
    const QNetworkRequest described = describe(request, silenceLimit);
    if (request.kind == Kind::Call)
        return postOnce(manager, described, std::move(request.body));
    return request.kind == Kind::Probe ? manager.head(described) : manager.get(described);
}

/// 0 unless a whole answer came. Qt counts an error status as an error too, but that is an answer all the same.
int statusOf(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError || status >= 400 ? status : 0;
}

} // namespace

QtHttpTransport::QtHttpTransport(NetworkActivity& activity, int silenceLimit)
    : _activity(activity), _silenceLimit(silenceLimit) {}

QtHttpTransport::~QtHttpTransport() {
    for (const auto& [ticket, exchange] : _exchanges.takeAll())
        delete exchange.reply;
}

HttpTransport::Ticket QtHttpTransport::send(HttpRequest request, Handler onDone) {
    QNetworkAccessManager& manager = managerFor(request.kind);
    const Ticket ticket = _exchanges.add({std::move(onDone), _activity.begin(), request.url});
    if (const std::string objection = objectionTo(request); objection.empty()) {
        watch(start(manager, std::move(request), _silenceLimit), ticket);
    } else {
        const Callback refuse = callback(this, &QtHttpTransport::finish, ticket, HttpResponse{.error = objection});
        QMetaObject::invokeMethod(&manager, refuse, Qt::QueuedConnection);
    }
    return ticket;
}

void QtHttpTransport::cancel(Ticket ticket) {
    end(ticket);
}

QNetworkAccessManager& QtHttpTransport::managerFor(Kind kind) {
    auto& manager = _managers[kind];
    if (!manager) {
        manager = std::make_unique<QNetworkAccessManager>();
        manager->setProxyFactory(new ProxyUnlessLoopback);
    }
    return *manager;
}

void QtHttpTransport::watch(QNetworkReply* reply, Ticket ticket) {
    _exchanges.find(ticket)->reply = reply;
    // Without a limit Qt would go on reading an endless answer faster than receive() can count it.
    reply->setReadBufferSize(MAX_RESPONSE_SIZE);
    QObject::connect(reply, &QIODevice::readyRead, reply, Callback(callback(this, &QtHttpTransport::receive, ticket)));
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     Callback(callback(this, &QtHttpTransport::complete, ticket)));
    const CallbackOf<std::string> distrust = callback(this, &QtHttpTransport::distrust, ticket);
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [distrust](const QList<QSslError>& errors) { distrust(distrustOf(errors)); });
}

void QtHttpTransport::distrust(const std::string& why, Ticket ticket) {
    if (Exchange* exchange = _exchanges.find(ticket))
        exchange->distrust = why;
}

void QtHttpTransport::receive(Ticket ticket) {
    Exchange* exchange = _exchanges.find(ticket);
    if (!exchange || !exchange->reply->isReadable())
        return;
    _activity.progress();
    std::string& body = exchange->response.body;
    // In pieces, since a small compressed answer can unfold without end.
    for (QByteArray piece; body.size() <= MAX_RESPONSE_SIZE && !(piece = exchange->reply->read(1 << 16)).isEmpty();)
        body.append(piece.constData(), piece.size());
    if (body.size() > MAX_RESPONSE_SIZE)
        finish(ticket, {.error = "The answer is too large"});
}

void QtHttpTransport::complete(Ticket ticket) {
    receive(ticket);
    if (Exchange* exchange = _exchanges.find(ticket)) {
        const QNetworkReply& reply = *exchange->reply;
        HttpResponse response = std::move(exchange->response);
        response.status = statusOf(reply);
        if (!response.answered())
            response.error = reply.errorString().toStdString();
        if (reply.url() != reply.request().url())
            response.redirectedTo = reply.url().toEncoded().toStdString();
        diagnose(*exchange, response);
        finish(ticket, response);
    }
}

void QtHttpTransport::diagnose(const Exchange& exchange, HttpResponse& response) {
    // The address as given, since Qt keeps none for a host that it cannot make sense of.
    const std::string& address = response.redirectedTo.empty() ? exchange.url : response.redirectedTo;
    ConnectionDiagnostics& diagnostics = Platform::current().connectionDiagnostics;
    if (response.answered())
        return diagnostics.answered(address);
    const ConnectionFault fault = connectionFailure(*exchange.reply, exchange.distrust);
    response.connectionFailed = !fault.cause.empty();
    if (response.connectionFailed)
        diagnostics.failed(address, fault);
}

void QtHttpTransport::finish(Ticket ticket, const HttpResponse& response) {
    if (const auto exchange = end(ticket))
        exchange->onDone(response);
}

std::optional<QtHttpTransport::Exchange> QtHttpTransport::end(Ticket ticket) {
    auto exchange = _exchanges.take(ticket);
    if (exchange && exchange->reply) {
        exchange->reply->abort();
        exchange->reply->deleteLater();
    }
    return exchange;
}

} // namespace corvane
