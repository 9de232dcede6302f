/*
 * Keeps a Load for each ticket from the request to the decoded picture, and owns the threads that
 * decode.
 */
#pragma once

#include "platform/qt/services/NetworkActivity.h"
#include "platform/services/HttpTransport.h"
#include "platform/services/PictureLoader.h"
#include "platform/services/TicketTable.h"

class QThreadPool;

namespace corvane {

class RecentPixels;
/// Fetches through the platform's transport, and decodes on other threads.
class QtPictureLoader final : public PictureLoader {
public:
    explicit QtPictureLoader(NetworkActivity& activity);
    ~QtPictureLoader() override;

    Ticket load(std::string url, Handler onDone) override;
    void cancel(Ticket ticket) override;

private:
    struct Load {
        std::string url;
        Handler onDone;
        // Stays 0 until send() has returned its ticket.
        HttpTransport::Ticket request = 0;
        NetworkActivity::Job decoding;
        // The response as received: a copy is decoded, and these bytes move into the finished
        // picture.
        std::string bytes;
    };

    void onResponse(const HttpResponse& response, Ticket ticket);
    void onDecoded(std::shared_ptr<const Image> image, Ticket ticket, const std::string& redirectedTo);
    void fail(Ticket ticket, const std::string& why, bool connectionFailed);

    NetworkActivity& _activity;
    TicketTable<Load> _loads;
    // Handed to each PackedPicture made here, so that the loader's pictures share one.
    std::shared_ptr<RecentPixels> _recentPixels;
    std::unique_ptr<QThreadPool> _decoders;
};

} // namespace corvane
