/*
 * Hands a URL to the platform's picture loader and reports the outcome to the ImageManager, as
 * either a picture or an error.
 */
#include "framework/utils/ImageLoader.h"

#include "framework/utils/ImageManager.h"
#include "platform/services/PictureLoader.h"
#include "platform/services/Platform.h"
#include "platform/services/Url.h"

namespace corvane::utils {

void ImageLoader::loadImage(std::string_view url, ImageManager& listener, bool /*localMode*/) {
    const auto report = [](ImageManager& manager, const LoadedPicture& picture) {
        if (picture.failed())
            manager.onImageLoadError(picture);
        else
            manager.onImageLoaded(picture);
    };
    // ImageManager unescapes the URL of the outcome to find its entry, so the two conversions must
    // remain a pair.
    Platform::current().pictures->load(url::escapeWhole(url), callback(&listener, report));
}

} // namespace corvane::utils
