#pragma once

#include "platform/display/render/GraphicsBackend.h"

namespace corvane {

/// Paints with Qt's raster engine. It needs a QGuiApplication, which may be an offscreen one.
class QtGraphicsBackend final : public GraphicsBackend {
public:
    std::shared_ptr<Image> createImage(int width, int height) override;
    std::unique_ptr<Canvas> paintOn(Image& image) override;
    std::unique_ptr<TextLayout> layOut(const RichText& text, const TextFormat& format,
                                       std::optional<double> wrapWidth) override;
    double ascent(const TextFormat& format) override;
    SymbolNode readSymbol(std::string_view svg) override;
};

} // namespace corvane
