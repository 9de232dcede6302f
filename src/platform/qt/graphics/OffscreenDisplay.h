#pragma once

#include "platform/display/Stage.h"

#include <string>

namespace corvane {

class Image;

/// Shows a stage in memory in place of a window, repainting exactly as a window does.
class OffscreenDisplay {
public:
    /// The frame is `scale` times the stage's present size.
    explicit OffscreenDisplay(Stage& stage, double scale = 1);

    /// Repaints what has changed and returns those areas, in device pixels: none when nothing has.
    std::vector<Rect> paint();
    /// The frame, brought up to date.
    const Image& frame();
    bool saveAsPng(const std::string& path);

private:
    Stage& _stage;
    std::shared_ptr<Image> _frame;
};

} // namespace corvane
