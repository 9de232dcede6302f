/*
 * Turns a parsed SVG tree into a tree of symbol nodes. A first pass gathers the gradients and
 * other definitions, then a second walks the children: an element that stands alone gets a node,
 * and the plain ones between two such elements are joined into a drawing. Style travels down as a
 * map of inherited attributes, because a drawing is written out as XML of its own, cut off from
 * its former parents. The definitions have to be complete before the first drawing is made, since
 * it copies in those that it refers to.
 */
#include "platform/qt/graphics/SvgSymbolReader.h"

#include "platform/qt/graphics/SvgDrawing.h"
#include "platform/qt/graphics/SvgElement.h"

#include <QColor>

#include <algorithm>
#include <stdexcept>

namespace corvane {
namespace {

bool isDefinition(const SvgElement& element) {
    return element.tag == "defs" || element.tag.endsWith("Gradient");
}

/// Lettering that is filled with a gradient stays part of its drawing.
bool isLiveText(const SvgElement& element) {
    return element.tag == "text" && !element.attributes.value("fill").startsWith("url(");
}

/// Whether the element, or something inside it, becomes a display object of its own.
bool standsAlone(const SvgElement& element) {
    const SvgAttributes& attributes = element.attributes;
    // Has to come first: a gradient has an id to be referred to by, and would otherwise count as a
    // named child.
    if (isDefinition(element))
        return false;
    // The search goes all the way down, so a plain group around a named shape is split up too, and
    // the shape is not lost in a drawing.
    return isLiveText(element) || attributes.contains("id") || attributes.contains("data-frame") ||
           attributes.contains("data-symbol") ||
           std::any_of(element.children.begin(), element.children.end(), standsAlone);
}

/// What the element's children inherit, added to what it inherits itself.
SvgAttributes inherit(SvgAttributes inherited, const SvgElement& element) {
    static const QStringList prefixes{"fill", "stroke", "font", "text-anchor", "letter-spacing", "color"};
    for (auto attribute = element.attributes.begin(); attribute != element.attributes.end(); ++attribute) {
        // A prefix covers a whole family: "fill" also takes in "fill-opacity", and "font" takes in
        // "font-size". Neither "opacity" nor "transform" matches, as those go on the element's
        // node and would take effect again on each level below.
        const auto begins = [&](const QString& prefix) { return attribute.key().startsWith(prefix); };
        if (std::any_of(prefixes.begin(), prefixes.end(), begins))
            inherited[attribute.key()] = attribute.value();
    }
    return inherited;
}

// Only the first number counts. Without one the result is empty, which lets each caller choose its
// own default.
std::optional<double> number(const SvgAttributes& attributes, const QString& name) {
    const auto numbers = svgNumbers(attributes.value(name));
    return numbers.empty() ? std::nullopt : std::optional(numbers.front());
}

std::optional<Margins> readSlice(const SvgElement& element) {
    const auto margins = svgNumbers(element.attributes.value("data-slice"));
    if (margins.empty())
        return std::nullopt;
    // A missing slice is fine, but a wrong number of margins stops the reading of the whole file.
    if (margins.size() != 4)
        throw std::runtime_error("data-slice takes four margins");
    return Margins{margins[0], margins[1], margins[2], margins[3]};
}

TextFormat readFormat(const SvgAttributes& style) {
    // Black is what SVG itself fills with when nothing is said. A fill such as "none" gives an
    // invalid colour and is refused below.
    const QColor color = QColor::fromString(style.value("fill", "black"));
    if (!color.isValid())
        throw std::runtime_error("a live text needs a plain colour");
    const QString anchor = style.value("text-anchor");
    return {.size = number(style, "font-size").value_or(TextFormat{}.size),
            .color = color.rgb() & 0xFFFFFF,
            .bold = style.value("font-weight") == "bold" || number(style, "font-weight").value_or(0) >= 600,
            .italic = style.value("font-style") == "italic",
            .align = anchor == "middle" ? TextAlign::Center
                     : anchor == "end"  ? TextAlign::Right
                                        : TextAlign::Left,
            .letterSpacing = number(style, "letter-spacing").value_or(0)};
}

// The style may come from any level above, but position, size and flags are read from the element
// alone, since they are not inherited. Line breaks and indentation in the file shrink to single
// spaces.
SymbolNode::Text readText(const SvgElement& element, const SvgAttributes& style) {
    const SvgAttributes& own = element.attributes;
    return {.content = element.text.simplified().toStdString(),
            .format = readFormat(style),
            .anchor = {number(own, "x").value_or(0), number(own, "y").value_or(0)},
            .width = number(own, "data-width"),
            .height = number(own, "data-height"),
            .wraps = own.contains("data-wrap"),
            .isInput = own.contains("data-input")};
}

class SymbolReader {
public:
    SymbolNode read(const SvgElement& root) {
        collectDefinitions(root);
        // The root's own style attributes start the inheritance. Its id is not read, so the top
        // node has no name.
        return {.slice = readSlice(root), .children = readChildren(root, inherit({}, root))};
    }

private:
    // Goes through the file from top to bottom, and so stores the definitions in document order,
    // which definitionsFor() relies on.
    void collectDefinitions(const SvgElement& element) {
        for (const SvgElement& child : element.children) {
            if (child.tag == "defs")
                for (const SvgElement& definition : child.children)
                    define(definition);
            else if (isDefinition(child))
                define(child);
            else
                collectDefinitions(child);
        }
    }

    /// Neighbours that need no object of their own are joined into one drawing.
    std::vector<SymbolNode> readChildren(const SvgElement& parent, const SvgAttributes& style) const {
        std::vector<SymbolNode> nodes;
        std::vector<SvgElement> run;
        // Called before each node and once at the end, which keeps the painting order: path, path,
        // named group, path gives a drawing of two paths, the group's node and a drawing of one
        // path. The exchange leaves the run empty for the next neighbours.
        const auto endRun = [&] {
            if (!run.empty())
                nodes.push_back({.drawing = draw(std::exchange(run, {}), style)});
        };
        for (const SvgElement& child : parent.children) {
            if (standsAlone(child)) {
                endRun();
                nodes.push_back(readNode(child, style));
            } else if (!isDefinition(child)) {
                // A definition is passed over without ending the run, so the shapes on both sides
                // of it still share a drawing.
                run.push_back(child);
            }
        }
        endRun();
        return nodes;
    }

    SymbolNode readNode(const SvgElement& element, const SvgAttributes& inherited) const {
        const SvgAttributes& own = element.attributes;
        const SvgAttributes style = inherit(inherited, element);
        SymbolNode node{.name = own.value("id").toStdString(),
                        .transform = element.transform(),
                        .opacity = number(own, "opacity").value_or(1),
                        .visible = own.value("display") != "none",
                        .frame = own.value("data-frame").toInt(),
                        .nestedSymbol = own.value("data-symbol").toStdString(),
                        .width = number(own, "data-width"),
                        .height = number(own, "data-height"),
                        .slice = readSlice(element)};
        if (isLiveText(element)) {
            node.text = readText(element, style);
            // The colour of a text format has no alpha, so the fill's opacity goes into the
            // node's: an opacity of 0.5 and a fill-opacity of 0.5 make 0.25.
            node.opacity *= number(style, "fill-opacity").value_or(1);
        } else if (element.tag == "g") {
            node.children = readChildren(element, style);
        } else {
            // Gets the inherited style and not the merged one, because the shape's own attributes
            // are still in its XML.
            readShape(element, inherited, node);
        }
        return node;
    }

    void readShape(SvgElement shape, const SvgAttributes& inherited, SymbolNode& node) const {
        // The node already carries these. Left in the XML, an opacity of 0.5 would apply twice and
        // show as 0.25, and a hidden shape would stay missing after its node is made visible.
        for (const char* applied : {"id", "opacity", "display"})
            shape.attributes.remove(applied);
        const auto drawing = draw({std::move(shape)}, inherited);
        // Replaces the transform that readNode() set, and does not add to it: the shape's own is
        // still in its XML and is drawn from there. The node only puts back the distance by which
        // the drawing was moved.
        node.transform = Matrix::translation(drawing->moveToOrigin());
        node.children.push_back({.drawing = drawing});
    }

    std::shared_ptr<SvgDrawing> draw(std::vector<SvgElement> elements, const SvgAttributes& style) const {
        // The group around the elements hands them the style that they would have inherited in the
        // original tree.
        const QString xml = SvgElement{"g", style, {}, std::move(elements)}.toXml();
        return std::make_shared<SvgDrawing>(definitionsFor(xml), xml);
    }

    void define(const SvgElement& element) {
        _definitions.push_back({element.attributes.value("id"), element.toXml()});
    }

    /// Each drawing is a document of its own, and gets only what it refers to. Definitions refer to earlier ones.
    QString definitionsFor(const QString& xml) const {
        QString needed;
        // Going backwards finds indirect references in one pass. If the drawing uses "b" and "b"
        // uses the earlier "a", then "b" is added first, "a" is found in its XML, and prepending
        // puts them back in document order.
        for (auto definition = _definitions.rbegin(); definition != _definitions.rend(); ++definition)
            if (const QString link = '#' + definition->id; xml.contains(link) || needed.contains(link))
                needed.prepend(definition->xml);
        return needed;
    }

    struct Definition {
        QString id;
        QString xml;
    };
    // In document order.
    std::vector<Definition> _definitions;
};

} // namespace

// Each call has a reader of its own, so definitions never pass from one file to another. Errors
// from parsing and reading both reach the caller as exceptions.
SymbolNode readSvgSymbol(std::string_view svg) {
    return SymbolReader().read(SvgElement::parse(svg));
}

} // namespace corvane
