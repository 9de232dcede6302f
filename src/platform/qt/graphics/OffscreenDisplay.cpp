/*
 * Paints a stage into an image that resize() replaces, telling the stage its new size at the same
 * time. Reading through frame() or saveAsPng() paints first, while lastFrame() returns the pixels
 * as they are.
 */
#include "platform/qt/graphics/OffscreenDisplay.h"

#include "platform/qt/graphics/QtCanvas.h"
#include "platform/qt/graphics/QtImage.h"

namespace corvane {

OffscreenDisplay::OffscreenDisplay(Stage& stage, double scale) : _stage(stage) {
    resize(qRound(stage.stageWidth() * scale), qRound(stage.stageHeight() * scale), scale);
}

void OffscreenDisplay::resize(int width, int height, double pixelRatio) {
    // A width or height of zero or less becomes 1, so there is always an image to paint on.
    _frame = std::make_shared<QtImage>(QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32));
    _stage.setWindowSize(_frame->width(), _frame->height(), pixelRatio);
}

std::vector<Rect> OffscreenDisplay::paint() {
    if (!_stage.needsPaint())
        return {};
    QtCanvas canvas(_frame->pixels());
    return _stage.paint(canvas);
}

const Image& OffscreenDisplay::frame() {
    paint();
    return *_frame;
}

const QImage& OffscreenDisplay::lastFrame() const {
    return _frame->pixels();
}

bool OffscreenDisplay::saveAsPng(const std::string& path) {
    paint();
    return lastFrame().save(QString::fromStdString(path), "PNG");
}

} // namespace corvane
