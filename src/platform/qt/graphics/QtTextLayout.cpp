/*
 * Lays out rich text with QTextLayout, answers caret questions and draws the lines. The
 * constructor converts the characters, applies the styled ranges, breaks the lines and then aligns
 * them; each step needs the one before. Callers count positions in whole characters, while Qt
 * counts UTF-16 units, so positions pass through toUnits on the way in and toPosition on the way
 * out.
 */
#include "platform/qt/graphics/QtTextLayout.h"

#include "platform/qt/graphics/QtGeometry.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace corvane {
namespace {

// A finite width in place of no limit; caret lookups clamp to it as well.
constexpr double UNLIMITED_WIDTH = 1e6;

// Qt demands a pixel size above 0. The result lies in 1 to 400: 0 gives 1, 12.6 gives 13, and NaN
// also gives 1, because fmax returns its other argument.
int pixelSize(double size) {
    return static_cast<int>(std::lround(std::fmin(std::fmax(size, 1), 400)));
}

/// One QChar for one of `characters`, surrogate pairs aside, so that positions carry over.
QString toQtText(const std::u32string& characters) {
    QString text;
    text.reserve(static_cast<qsizetype>(characters.size()));
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        // In a CR LF pair the CR becomes a zero-width space and the LF makes the break, so the
        // pair breaks once and still fills two positions. For a last CR, characters[i + 1] is the
        // string's terminating null. Other control characters, tabs among them, turn into spaces.
        if (character == U'\r' && characters[i + 1] == U'\n')
            text += QChar(0x200B);
        else if (character == U'\n' || character == U'\r')
            text += QChar::LineSeparator;
        else
            text += QChar::fromUcs4(character < U' ' || character == 0x7F ? U' ' : character);
    }
    return text;
}

// Properties that the style leaves unset stay out of the format, so the layout's own font and pen
// apply to them.
QTextCharFormat toQtFormat(const TextStyle& style) {
    QTextCharFormat format;
    if (style.color)
        format.setForeground(toQt(*style.color, 1));
    if (style.background)
        format.setBackground(toQt(*style.background, 1));
    if (style.size)
        format.setProperty(QTextFormat::FontPixelSize, pixelSize(*style.size));
    if (style.bold)
        format.setFontWeight(QFont::Bold);
    if (style.italic)
        format.setFontItalic(true);
    if (style.underline)
        format.setFontUnderline(true);
    return format;
}

} // namespace

QFont QtTextLayout::fontFor(const TextFormat& format) {
    QFont font(QStringLiteral("Roboto Condensed"));
    font.setPixelSize(pixelSize(format.size));
    font.setBold(format.bold);
    font.setItalic(format.italic);
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);
    // Unhinted, a text measures the same at every scale; grey edges can be blended onto anything.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

QtTextLayout::QtTextLayout(const RichText& text, const TextFormat& format, std::optional<double> wrapWidth)
    : _layout(toQtText(text.characters), fontFor(format)), _color(format.color) {
    // AlignAbsolute keeps left as left for right-to-left text too; alignLines moves the lines
    // itself.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    // Without wrapping, trailing spaces count in the width, so the text grows as a space is typed.
    if (!wrapWidth)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    _layout.setTextOption(option);
    _layout.setCacheEnabled(true);
    applyRanges(text.ranges);
    breakLines(format, wrapWidth);
    // Without a wrap width, lines are aligned within the widest one, which breakLines has just
    // measured.
    alignLines(format.align, wrapWidth.value_or(_width));
}

void QtTextLayout::applyRanges(const std::vector<StyledRange>& ranges) {
    QList<QTextLayout::FormatRange> formats;
    for (const StyledRange& range : ranges) {
        const int begin = toUnits(range.begin);
        // Empty and reversed ranges are dropped. An end beyond the text is cut to it by toUnits.
        if (const int length = toUnits(range.end) - begin; length > 0)
            formats.append({begin, length, toQtFormat(range.style)});
    }
    _layout.setFormats(formats);
}

void QtTextLayout::breakLines(const TextFormat& format, std::optional<double> wrapWidth) {
    // A script that falls back to a taller typeface must not move the baseline; a larger size in a range may.
    const QFontMetricsF metrics(_layout.font());
    const auto formats = _layout.formats();
    // A range without a size reads as 0 here, so only a size above the format's own counts.
    const bool sizesVary = std::any_of(formats.begin(), formats.end(), [&](const auto& range) {
        return range.format.intProperty(QTextFormat::FontPixelSize) > format.size;
    });
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        // The width has to be set first, since it decides what text the line takes and thus its
        // ascent, height and natural width.
        line.setLineWidth(std::min(wrapWidth.value_or(UNLIMITED_WIDTH), UNLIMITED_WIDTH));
        // With a font ascent of 15 and a fallback line's ascent of 20, the first line goes to y =
        // -5, which puts its baseline at 15 as usual.
        line.setPosition({0, sizesVary ? _height : _height + metrics.ascent() - line.ascent()});
        _height += sizesVary ? line.height() : metrics.height();
        _width = std::max(_width, line.naturalTextWidth());
    }
    _layout.endLayout();
}

void QtTextLayout::alignLines(TextAlign align, double room) {
    for (int i = 0; align != TextAlign::Left && i < _layout.lineCount(); ++i) {
        QTextLine line = _layout.lineAt(i);
        // A line of 60 in a room of 100 leaves 40: centred it starts at 20, otherwise at 40.
        const double spare = room - line.naturalTextWidth();
        line.setPosition({align == TextAlign::Center ? spare / 2 : spare, line.y()});
    }
}

Rect QtTextLayout::caretAt(std::size_t position) const {
    const int units = toUnits(position);
    const QTextLine line = _layout.lineForTextPosition(units);
    if (!line.isValid())
        return {0, 0, 0, _height};
    // Lines are taken as equally high, here and in positionAt, so the two agree. Three lines in a
    // height of 60 put a caret on the last one at y = 40.
    const double lineHeight = _height / _layout.lineCount();
    return {line.cursorToX(units), line.lineNumber() * lineHeight, 0, lineHeight};
}

std::size_t QtTextLayout::positionAt(Point point) const {
    const double lines = _layout.lineCount();
    const int index = static_cast<int>(std::fmin(std::fmax(point.y / _height * lines, 0), lines - 1));
    const double x = std::fmin(std::fmax(point.x, -UNLIMITED_WIDTH), UNLIMITED_WIDTH);
    return toPosition(_layout.lineAt(index).xToCursor(x));
}

// Qt steps over a whole visible character, so a letter with combining marks is passed in one go.
std::size_t QtTextLayout::positionBefore(std::size_t position) const {
    return toPosition(_layout.previousCursorPosition(toUnits(position)));
}

std::size_t QtTextLayout::positionAfter(std::size_t position) const {
    return toPosition(_layout.nextCursorPosition(toUnits(position)));
}

// If the second character is a surrogate pair, position 2 is unit 3. Positions past the end stop
// at the text's length.
int QtTextLayout::toUnits(std::size_t position) const {
    const QString text = _layout.text();
    int units = 0;
    for (; position > 0 && units < text.size(); --position)
        units += text[units].isHighSurrogate() ? 2 : 1;
    return units;
}

// Undoes toUnits by counting units other than low surrogates: unit 3 in that example is position 2
// again.
std::size_t QtTextLayout::toPosition(int units) const {
    const QString before = _layout.text().left(units);
    return std::count_if(before.begin(), before.end(), [](QChar unit) { return !unit.isLowSurrogate(); });
}

void QtTextLayout::draw(QPainter& painter, const Rect& visible) const {
    // Qt blends glyphs directly only at full opacity, so where one pen draws them all, the pen is made translucent.
    const double opacity = painter.opacity();
    // Ranges may bring their own colours, which the pen's alpha wouldn't reach, so with ranges the
    // painter keeps its opacity.
    const bool onePen = _layout.formats().isEmpty();
    painter.setOpacity(onePen ? 1 : opacity);
    painter.setPen(toQt(_color, onePen ? opacity : 1));
    for (int i = 0; i < _layout.lineCount(); ++i) {
        const QTextLine line = _layout.lineAt(i);
        // `visible` is in the layout's coordinates; a line that merely touches its edge is
        // skipped.
        if (line.y() < visible.bottom() && line.y() + line.height() > visible.y)
            line.draw(&painter, {});
    }
}

} // namespace corvane
