/*
 * Turns a record into a swatch colour and a lazily fetched picture, and raises an event when the
 * selected flag changes or the picture arrives.
 */
#include "game/surgeon/model/ElementObjectFile.h"

#include "game/surgeon/model/LazyImage.h"

#include <charconv>

namespace corvane {

ElementObjectFile::ElementObjectFile(const Value& record, Ref<ImageManager> imageManager)
    : id(record["id"].toNumber()), color(record["color"].toText()), linked_element(record["linked_element"].toNumber()),
      linked_file(record["linked_file"].toNumber()), _imageURL(record["filename"].toText()),
      _imageManager(std::move(imageManager)) {}

void ElementObjectFile::construct() {
    _image = create<LazyImage>(_imageManager, _imageURL, IMAGE_SIZE, callback(this, &ElementObjectFile::onImageLoaded));
}

std::optional<Color> ElementObjectFile::colorCode() const {
    constexpr std::size_t DIGITS = 6;
    const char* end = color.data() + color.size();
    Color code = 0;
    // The parse must also reach the end, since std::from_chars stops at the first character that
    // is no hexadecimal digit: "FF8000" gives 0xFF8000, but "0xFF00" stops at the x and gives
    // none.
    if (color.size() != DIGITS || std::from_chars(color.data(), end, code, 16).ptr != end)
        return std::nullopt;
    return code;
}

const BitmapData& ElementObjectFile::image() {
    return _image->pixels();
}

void ElementObjectFile::loadImage() {
    _image->load();
}

void ElementObjectFile::setSelected(bool selected) {
    if (std::exchange(_selected, selected) != selected)
        dispatchEvent(SELECTED_CHANGED);
}

} // namespace corvane
