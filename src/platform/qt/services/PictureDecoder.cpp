#include "platform/qt/services/PictureDecoder.h"

#include "platform/qt/graphics/QtImage.h"

#include <QBuffer>
#include <QImageReader>

namespace corvane {
namespace {

/// Left to guess, Qt would also try SVG and every other format that it has a plug-in for.
const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return "png";
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return "jpeg";
    return bytes.starts_with("GIF8") ? "gif" : nullptr;
}

} // namespace

std::shared_ptr<const Image> decodePicture(std::string_view bytes) {
    const char* format = formatOf(bytes);
    if (!format)
        return nullptr;

    QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > MAX_PICTURE_SIDE || size.height() > MAX_PICTURE_SIDE)
        return nullptr;

    QImage pixels = reader.read();
    return pixels.isNull() ? nullptr : std::make_shared<QtImage>(std::move(pixels));
}

} // namespace corvane
