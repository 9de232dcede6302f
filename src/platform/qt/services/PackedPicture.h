#pragma once

#include "platform/display/render/GraphicsBackend.h"

#include <deque>
#include <string>

namespace corvane {

/// Keeps alive the pixels of the pictures that were decoded last, up to a few megabytes.
class RecentPixels {
public:
    void keep(std::shared_ptr<const Image> pixels);

private:
    std::deque<std::shared_ptr<const Image>> _kept;
    double _area = 0;
};

/// A loaded picture, kept as the bytes of its file.
///
/// The game holds on to every picture that it has ever shown, and decoded they would be most of its memory. What is
/// painted is a copy at the size shown, so the pixels are needed again only for a new size or after a long absence.
class PackedPicture final : public Image {
public:
    /// `pixels` is what `bytes` have decoded to.
    PackedPicture(std::string bytes, std::shared_ptr<const Image> pixels, std::shared_ptr<RecentPixels> recent);

    int width() const override { return _width; }
    int height() const override { return _height; }
    std::shared_ptr<const Image> unpacked() const override;

    const Coverage& coverage() const override;
    std::uint32_t pixel(int x, int y) const override { return unpacked()->pixel(x, y); }
    std::shared_ptr<Image> scaled(int width, int height) const override { return unpacked()->scaled(width, height); }

private:
    const std::string _bytes;
    const int _width;
    const int _height;
    const std::shared_ptr<RecentPixels> _recent;
    mutable std::weak_ptr<const Image> _pixels;
    mutable std::optional<Coverage> _coverage;
};

} // namespace corvane
