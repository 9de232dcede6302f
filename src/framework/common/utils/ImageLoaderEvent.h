#pragma once

#include "framework/utils/OutcomeEvent.h"
#include "platform/display/BitmapData.h"

namespace corvane {

class ImageLoaderEvent : public OutcomeEvent {
public:
    static constexpr EventType<ImageLoaderEvent> ON_IMAGE_LOADED{"on_image_loaded"};
    /// It carries the error texts and no URL.
    static constexpr EventType<ImageLoaderEvent> ON_IMAGE_LOAD_ERROR{"on_image_load_error"};

    struct Response {
        std::string url;
        BitmapData image;
        Value errors;
        bool connectionFailed = false;
    };

    ImageLoaderEvent(EventType<ImageLoaderEvent> type, const Response& response) : OutcomeEvent(type) {
        setResponse(response);
    }

    void setResponse(const Response& response) {
        url = response.url;
        image = response.image;
        setErrors(response.errors);
        connectionFailed = response.connectionFailed;
    }

    std::string url;
    /// The cached pixels, which every receiver shares.
    BitmapData image;
    /// The picture failed for want of a connection, and the transport has written why: nobody need write it again.
    bool connectionFailed = false;
};

} // namespace corvane
