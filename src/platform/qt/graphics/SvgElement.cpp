/*
 * Reads SVG text into a tree of elements, writes such a tree back as XML, and turns transform
 * lists into matrices. Parsing recurses once per element on one shared stream reader, folds style
 * rules into the attributes, and leaves out descriptions and foreign elements. Unsupported
 * elements and malformed XML end in an exception.
 */
#include "platform/qt/graphics/SvgElement.h"

#include <QXmlStreamReader>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace corvane {
namespace {

SvgAttributes readAttributes(const QXmlStreamReader& xml) {
    SvgAttributes attributes;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        // Both spellings of href are stored under the one name. Other attributes with a prefix are
        // dropped.
        if (attribute.name() == u"href")
            attributes["xlink:href"] = attribute.value().toString();
        else if (attribute.prefix().isEmpty())
            attributes[attribute.name().toString()] = attribute.value().toString();
    }
    // Written after the plain attributes, so a style rule wins over an attribute of the same name,
    // as CSS has it. "fill:red; opacity:0" yields fill = red and opacity = 0.
    for (const QString& rule : attributes.take("style").split(';', Qt::SkipEmptyParts))
        attributes[rule.section(':', 0, 0).trimmed()] = rule.section(':', 1).trimmed();
    return attributes;
}

void checkSupported(const SvgElement& element) {
    static const QStringList unsupported{"clipPath", "filter", "image", "mask", "pattern", "style", "symbol"};
    if (unsupported.contains(element.tag))
        throw std::runtime_error("<" + element.tag.toStdString() + "> is not supported");
    if (element.tag == "radialGradient" && !element.attributes.contains("r"))
        throw std::runtime_error("a radialGradient needs its r");
}

// The reader must stand on a start element and is left on the matching end.
SvgElement readElement(QXmlStreamReader& xml) {
    SvgElement element{xml.name().toString(), readAttributes(xml)};
    checkSupported(element);
    // Nested calls and skipCurrentElement consume their own end tags, so an end seen here belongs
    // to this element. On an error the loop stops with a partial tree, and parse throws.
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.hasError()) {
        if (xml.isCharacters()) {
            element.text += xml.text();
        } else if (xml.isStartElement()) {
            const auto tag = xml.name();
            // Prefixed elements, such as an editor's private data, are skipped with all they
            // contain. A tspan gives its text to the parent and loses its attributes.
            if (!xml.prefix().isEmpty() || tag == u"title" || tag == u"desc" || tag == u"metadata")
                xml.skipCurrentElement();
            else if (tag == u"tspan")
                element.text += readElement(xml).text;
            else
                element.children.push_back(readElement(xml));
        }
    }
    return element;
}

Matrix readTransform(const QString& name, const std::vector<double>& numbers) {
    // Left-out numbers take a fallback: scale(2) scales both axes by 2, and translate(5) moves
    // along x alone.
    const auto at = [&](std::size_t index, double fallback = 0) {
        return index < numbers.size() ? numbers[index] : fallback;
    };
    const double slant = std::tan(at(0) * std::numbers::pi / 180);
    if (name == "translate")
        return Matrix::translation({at(0), at(1)});
    if (name == "scale")
        return Matrix::scaling(at(0), at(1, at(0)));
    // The rightmost matrix applies first: the centre moves to the origin, the turn follows, and
    // the centre moves back. So rotate(90, 10, 20) leaves the point 10, 20 in place.
    if (name == "rotate")
        return Matrix::translation({at(1), at(2)}) * Matrix::rotation(at(0)) * Matrix::translation({-at(1), -at(2)});
    // The slant is the tangent of an angle in degrees, so skewX(45) adds y to x.
    if (name == "skewX")
        return {.c = slant};
    if (name == "skewY")
        return {.b = slant};
    if (name == "matrix")
        return {at(0), at(1), at(2), at(3), at(4), at(5)};
    throw std::runtime_error("unknown transform " + name.toStdString());
}

} // namespace

// Commas and spaces both separate, and "px" is dropped: "10px,20" gives 10 and 20. A word that
// isn't a number counts as 0.
std::vector<double> svgNumbers(const QString& text) {
    std::vector<double> numbers;
    for (const QString& word : QString(text).replace(',', ' ').remove("px").simplified().split(' ', Qt::SkipEmptyParts))
        numbers.push_back(word.toDouble());
    return numbers;
}

SvgElement SvgElement::parse(std::string_view svg) {
    // fromRawData doesn't copy, so the reader uses the caller's text directly. The tree keeps
    // strings of its own.
    QXmlStreamReader xml(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
    xml.readNextStartElement();
    SvgElement root = readElement(xml);
    if (xml.hasError())
        throw std::runtime_error("line " + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString());
    return root;
}

QString SvgElement::toXml() const {
    QString xml = '<' + tag;
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute)
        xml += ' ' + attribute.key() + "=\"" + attribute.value().toHtmlEscaped() + '"';
    // All text is written ahead of the children, wherever it stood between them.
    xml += '>' + text.trimmed().toHtmlEscaped();
    for (const SvgElement& child : children)
        xml += child.toXml();
    return xml + "</" + tag + '>';
}

Matrix SvgElement::transform() const {
    Matrix matrix;
    // Steps multiply from left to right, so the last one acts on a point first: "translate(10,0)
    // scale(2)" takes x = 1 to 2 and then to 12. Removing commas from the name allows for one
    // between steps.
    for (const QString& step : attributes.value("transform").trimmed().split(')', Qt::SkipEmptyParts))
        matrix =
            matrix * readTransform(step.section('(', 0, 0).remove(',').trimmed(), svgNumbers(step.section('(', 1)));
    return matrix;
}

} // namespace corvane
