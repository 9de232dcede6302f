#pragma once

#include "platform/display/Geometry.h"

#include <QMap>
#include <QString>

#include <string_view>
#include <vector>

namespace corvane {

using SvgAttributes = QMap<QString, QString>;

/// An element of an SVG file. What `style` says is among its attributes, and what only an editor reads is left out.
struct SvgElement {
    QString tag;
    SvgAttributes attributes;
    QString text; ///< Of the element and all below it.
    std::vector<SvgElement> children;

    /// Throws std::runtime_error for bad XML, and for features that QtSvg would silently ignore.
    static SvgElement parse(std::string_view svg);

    QString toXml() const;
    Matrix transform() const;
};

/// The numbers in an attribute such as "4, 8 -1.5".
std::vector<double> svgNumbers(const QString& text);

} // namespace corvane
