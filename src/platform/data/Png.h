#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

/// A PNG file of rows of `width` pixels, each four bytes of red, green, blue and alpha, not premultiplied.
std::string encodePng(std::string_view pixels, std::size_t width);

} // namespace corvane
