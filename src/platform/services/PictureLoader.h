#pragma once

#include "platform/display/BitmapData.h"
#include "platform/events/Callback.h"

#include <cstdint>
#include <string>

namespace corvane {

struct LoadedPicture {
    /// Exactly as it was asked for, unless a load that succeeded was redirected.
    std::string url;
    /// Empty when the load has failed; `error` then says why.
    BitmapData pixels;
    std::string error;
    /// As in HttpResponse: the diagnostic log already says why.
    bool connectionFailed = false;

    bool failed() const { return !pixels; }
};

/// Loads PNG, JPEG and GIF pictures from http and https addresses. It keeps no cache.
class PictureLoader : public Object {
public:
    using Ticket = std::uint64_t;
    using Handler = CallbackOf<const LoadedPicture&>;

    /// `onDone` runs once, later, also for an address that is refused. Keep the ticket only to cancel; none is 0.
    virtual Ticket load(std::string url, Handler onDone) = 0;
    /// Nothing more is heard of that load. A ticket that is finished or unknown is no error.
    virtual void cancel(Ticket ticket) = 0;
};

} // namespace corvane
