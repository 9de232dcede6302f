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
    };

    explicit ImageLoaderEvent(EventType<ImageLoaderEvent> type, const Response& response = {}) : OutcomeEvent(type) {
        setResponse(response);
    }

    void setResponse(const Response& response) {
        url = response.url;
        image = response.image;
        setErrors(response.errors);
    }

    std::string url;
    /// The cached pixels, which every receiver shares.
    BitmapData image;
};

} // namespace corvane
