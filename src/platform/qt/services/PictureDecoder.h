#pragma once

#include <memory>
#include <string_view>

namespace corvane {

class Image;

inline constexpr int MAX_PICTURE_SIDE = 4096;

/// None unless the bytes are a PNG, JPEG or GIF of at most MAX_PICTURE_SIDE pixels a side. Any thread may call it.
std::shared_ptr<const Image> decodePicture(std::string_view bytes);

} // namespace corvane
