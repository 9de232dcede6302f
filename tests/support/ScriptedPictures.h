#pragma once

#include "platform/qt/graphics/QtImage.h"
#include "platform/services/PictureLoader.h"
#include "platform/services/TicketTable.h"

#include <vector>

namespace corvane {

/// Picture loads that the test ends by hand. The client hears of it inside that call.
class ScriptedPictures : public PictureLoader {
public:
    Ticket load(std::string url, Handler onDone) override {
        requested.push_back(std::move(url));
        return _waiting.add(std::move(onDone));
    }

    void cancel(Ticket ticket) override { _waiting.take(ticket); }

    static BitmapData plainPicture(int width = 8, int height = 8, Color color = 0xFF0000) {
        QImage pixels(width, height, QImage::Format_RGB32);
        pixels.fill(0xFF000000 | color);
        return BitmapData(std::make_shared<QtImage>(pixels));
    }

    // Each of these ends every waiting load of the address, oldest first, and returns how many there were.
    int deliver(const std::string& url, BitmapData pixels = plainPicture()) { return finish(url, {url, pixels}); }
    int redirect(const std::string& url, const std::string& to) { return finish(url, {to, plainPicture()}); }
    int fail(const std::string& url, const std::string& error = "Not found", bool connectionFailed = false) {
        return finish(url, {url, {}, error, connectionFailed});
    }

    /// Every address that was asked for, in order. The ticket of a load is its position here, counted from 1.
    std::vector<std::string> requested;

private:
    int finish(const std::string& url, const LoadedPicture& picture) {
        int finished = 0;
        for (Ticket ticket = 1, last = requested.size(); ticket <= last; ++ticket) {
            if (const auto handler = requested[ticket - 1] == url ? _waiting.take(ticket) : std::nullopt) {
                (*handler)(picture);
                ++finished;
            }
        }
        return finished;
    }

    TicketTable<Handler> _waiting;
};

} // namespace corvane
