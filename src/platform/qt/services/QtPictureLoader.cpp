/*
 * Loads a picture in two stages under one ticket: the platform's transport fetches the bytes, then
 * a pool thread decodes them and queues the image back to the main thread. The entry in _loads
 * marks a load as still wanted. Whoever takes it out ends the load, so a late response or image
 * for a cancelled ticket is dropped.
 */
#include "platform/qt/services/QtPictureLoader.h"

#include "platform/qt/services/PackedPicture.h"
#include "platform/qt/services/PictureDecoder.h"
#include "platform/services/Platform.h"

#include <QThreadPool>

namespace corvane {
namespace {

constexpr int DECODING_THREADS = 2;

} // namespace

QtPictureLoader::QtPictureLoader(NetworkActivity& activity)
    : _activity(activity), _recentPixels(std::make_shared<RecentPixels>()), _decoders(std::make_unique<QThreadPool>()) {
    _decoders->setMaxThreadCount(DECODING_THREADS);
}

QtPictureLoader::~QtPictureLoader() {
    // Drops the tasks that have not started; the pool's own destructor then waits for those that
    // are running.
    _decoders->clear();
}

PictureLoader::Ticket QtPictureLoader::load(std::string url, Handler onDone) {
    const Ticket ticket = _loads.add({url, std::move(onDone)});
    const auto request = Platform::current().http->send({HttpRequest::Kind::Picture, std::move(url)},
                                                        callback(this, &QtPictureLoader::onResponse, ticket));
    // The response must not arrive inside send(): fail() would have taken the entry out, and
    // find() would give null here.
    _loads.find(ticket)->request = request;
    return ticket;
}

void QtPictureLoader::cancel(Ticket ticket) {
    if (const auto load = _loads.take(ticket); load && Platform::exists())
        Platform::current().http->cancel(load->request);
}

void QtPictureLoader::onResponse(const HttpResponse& response, Ticket ticket) {
    Load* load = _loads.find(ticket);
    if (!load || !response.succeeded())
        return fail(ticket, response.failure(), response.connectionFailed);

    load->decoding = _activity.begin();
    load->bytes = response.body;
    const CallbackOf<std::shared_ptr<const Image>> deliver =
        callback(this, &QtPictureLoader::onDecoded, ticket, response.redirectedTo);
    // The pool outlives its tasks and belongs to the main thread, so it is the way back there.
    _decoders->start([pool = _decoders.get(), bytes = response.body, deliver] {
        // decodePicture() runs in the capture's initialiser, thus on the pool's thread; just the
        // finished image crosses over.
        QMetaObject::invokeMethod(
            pool, [deliver, image = decodePicture(bytes)] { deliver(image); }, Qt::QueuedConnection);
    });
}

void QtPictureLoader::onDecoded(std::shared_ptr<const Image> image, Ticket ticket, const std::string& redirectedTo) {
    if (!image)
        return fail(ticket, "Not a PNG, JPEG or GIF picture of a size that can be shown", false);
    // Taken out before onDone runs, so a handler that cancels this ticket finds nothing left to
    // cancel.
    if (auto load = _loads.take(ticket)) {
        const auto picture = std::make_shared<PackedPicture>(std::move(load->bytes), std::move(image), _recentPixels);
        load->onDone({redirectedTo.empty() ? load->url : redirectedTo, BitmapData(picture)});
    }
}

void QtPictureLoader::fail(Ticket ticket, const std::string& why, bool connectionFailed) {
    if (const auto load = _loads.take(ticket))
        load->onDone({.url = load->url, .error = why, .connectionFailed = connectionFailed});
}

} // namespace corvane
