#pragma once

#include "platform/display/Stage.h"
#include "platform/display/render/GraphicsBackend.h"

#include <string>

class QImage;

namespace corvane {

class QtImage;

/// Shows a stage in memory in place of a window, repainting exactly as a window does.
class OffscreenDisplay {
public:
    /// The frame is `scale` times the stage's present size.
    explicit OffscreenDisplay(Stage& stage, double scale = 1);

    /// In device pixels, of which `pixelRatio` make a window unit.
    void resize(int width, int height, double pixelRatio);

    /// Repaints what has changed and returns those areas, in device pixels: none when nothing has.
    std::vector<Rect> paint();
    /// The frame, brought up to date.
    const Image& frame();
    /// The frame as it was last painted.
    const QImage& lastFrame() const;
    bool saveAsPng(const std::string& path);

private:
    Stage& _stage;
    std::shared_ptr<QtImage> _frame;
};

} // namespace corvane
