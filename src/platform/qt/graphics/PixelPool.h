#pragma once

#include <QImage>

namespace corvane {

/// An image with undefined pixels, for the main thread. Large ones take their memory from the last few that were freed:
/// as a list scrolls, rows of one size come and go, and getting fresh pages from the system costs more than painting.
QImage pooledImage(int width, int height);

} // namespace corvane
