/*
 * Holds a finished text layout that can be measured, drawn and asked for caret positions. Text and
 * line breaks are settled in the constructor.
 */
#pragma once

#include "platform/display/render/GraphicsBackend.h"

#include <QTextLayout>

namespace corvane {

class QtTextLayout final : public TextLayout {
public:
    QtTextLayout(const RichText& text, const TextFormat& format, std::optional<double> wrapWidth);

    static QFont fontFor(const TextFormat& format);

    double width() const override { return _width; }
    double height() const override { return _height; }
    // Positions count characters, not UTF-16 units. The caret has no width.
    Rect caretAt(std::size_t position) const override;
    std::size_t positionAt(Point point) const override;
    std::size_t positionBefore(std::size_t position) const override;
    std::size_t positionAfter(std::size_t position) const override;

    /// Lines outside `visible` are skipped.
    void draw(QPainter& painter, const Rect& visible) const;

private:
    // The constructor calls these three in this order.
    void applyRanges(const std::vector<StyledRange>& ranges);
    void breakLines(const TextFormat& format, std::optional<double> wrapWidth);
    void alignLines(TextAlign align, double room);
    int toUnits(std::size_t position) const;
    std::size_t toPosition(int units) const;

    QTextLayout _layout;
    Color _color;
    // The widest line's natural width, even if a larger wrap width was given.
    double _width = 0;
    // While lines are being broken, this is also the top of the next one.
    double _height = 0;
};

} // namespace corvane
