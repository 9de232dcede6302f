/*
 * Turns markup into characters and styled ranges in one pass from left to right. Each round of
 * read takes a whole tag or a run of text off the front, at least one byte, so the loop ends. Tags
 * change a stack of open styles, and text is appended in the style on top. Malformed input is not
 * refused: what cannot be read as a tag or an entity stays in the text as it is.
 */
#include "platform/display/text/HtmlText.h"

#include "platform/data/Text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace corvane {
namespace {

constexpr std::size_t MAX_NESTING = 32;
constexpr std::size_t MAX_MARKUP_BYTES = 20 * RichText::MAX_LENGTH;
constexpr std::size_t MAX_ENTITY_BYTES = 10;
constexpr unsigned MIN_FONT_SIZE = 8;
constexpr unsigned MAX_FONT_SIZE = 48;

std::optional<unsigned> readNumber(std::string_view digits, int base) {
    // The digits have to fill the whole string, without sign, blank or prefix. So "12px", an empty
    // string and a number too large for unsigned all give nothing.
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return error == std::errc{} && end == digits.data() + digits.size() ? std::optional(number) : std::nullopt;
}

std::optional<char32_t> readEntity(std::string_view name) {
    constexpr std::pair<std::string_view, char32_t> NAMED[] = {{"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},
                                                               {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}};
    for (const auto& [known, character] : NAMED)
        if (name == known)
            return character;
    if (name.starts_with("#x") || name.starts_with("#X"))
        return readNumber(name.substr(2), 16);
    return name.starts_with('#') ? readNumber(name.substr(1), 10) : std::nullopt;
}

/// The value of `name=value` in a tag, without its quotes and a leading '#'.
std::string_view readAttribute(std::string_view tag, std::string_view name) {
    const auto found = tag.find(name);
    // For color="#ff0000" the search skips the equals sign, the quote and the '#', and the value
    // ends before the closing quote: ff0000. A missing attribute gives an empty value, which
    // readNumber rejects.
    const auto begin = found == tag.npos ? found : tag.find_first_not_of(" =\"'#", found + name.size());
    return begin == tag.npos ? "" : tag.substr(begin, tag.find_first_of(" \"'", begin) - begin);
}

class HtmlReader {
public:
    RichText read(std::string_view html) {
        while (!html.empty() && _text.characters.size() < RichText::MAX_LENGTH)
            html.remove_prefix(takeTag(html) ? html.find('>') + 1 : takeText(html));
        return std::move(_text);
    }

private:
    struct OpenTag {
        std::string name;
        TextStyle style;
    };

    /// A '<' that starts no tag, as in "1 < 2", is ordinary text.
    bool takeTag(std::string_view html) {
        constexpr std::string_view NOT_A_NAME = " \t\r\n0123456789<>=";
        if (html.size() < 3 || html[0] != '<' || NOT_A_NAME.find(html[1]) != html.npos)
            return false;
        // If another '<' comes before the '>', the first one is text. This also means that the
        // first '>' which read looks for is the end of this very tag.
        const auto end = html.find_first_of("<>", 1);
        if (end == html.npos || html[end] != '>')
            return false;

        const bool closes = html[1] == '/';
        const std::string tag = text::toLower(html.substr(1 + closes, end - 1 - closes));
        // Ending the name at a slash as well makes "br/" the same as "br".
        const std::string name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        if (name == "br")
            append(U"\n");
        else if (name == "p")
            _paragraphEnded = !_text.characters.empty() && _text.characters.back() != U'\n';
        else if (closes)
            close(name);
        else
            open(name, tag);
        return true;
    }

    /// Returns the number of bytes taken.
    std::size_t takeText(std::string_view html) {
        const auto end = html.substr(0, MAX_ENTITY_BYTES).find(';');
        if (const auto character =
                html[0] == '&' && end != html.npos ? readEntity(html.substr(1, end - 1)) : std::nullopt) {
            // Through UTF-8 and back, which replaces a number that is no character.
            append(text::decode(text::encode({&*character, 1})));
            return end + 1;
        }
        // The search starts at 1 so that a leading '<' or '&' with no meaning is taken as text and
        // the reader moves on. Both are ASCII, so the cut never splits a UTF-8 character.
        const auto plain = html.substr(0, html.find_first_of("<&", 1));
        append(text::decode(plain));
        return plain.size();
    }

    void open(const std::string& name, std::string_view tag) {
        if ((name != "b" && name != "i" && name != "u" && name != "font") || _open.size() >= MAX_NESTING)
            return;
        // Each entry holds the complete style, outer tags included, so style() needs only the last
        // one.
        TextStyle inner = style();
        inner.bold |= name == "b";
        inner.italic |= name == "i";
        inner.underline |= name == "u";
        if (const auto color = name == "font" ? readNumber(readAttribute(tag, "color"), 16) : std::nullopt)
            inner.color = *color & 0xFFFFFF;
        if (const auto size = name == "font" ? readNumber(readAttribute(tag, "size"), 10) : std::nullopt)
            inner.size = std::clamp(*size, MIN_FONT_SIZE, MAX_FONT_SIZE);
        _open.push_back({name, inner});
    }

    void close(const std::string& name) {
        const auto found =
            std::find_if(_open.rbegin(), _open.rend(), [&](const auto& tag) { return tag.name == name; });
        // Closing a tag also closes whatever was opened inside it: with b and then i open, a
        // closing b ends both. Without a match, the closing tag is ignored.
        if (found != _open.rend())
            _open.erase(found.base() - 1, _open.end());
    }

    TextStyle style() const { return _open.empty() ? TextStyle{} : _open.back().style; }

    void append(std::u32string_view characters) {
        // A paragraph's line break waits until more text arrives. Two paragraphs "a" and "b" thus
        // become "a\nb", with no empty line between them and no break at the end.
        if (std::exchange(_paragraphEnded, false))
            _text.characters += U'\n';
        const std::size_t begin = _text.characters.size();
        _text.characters += characters.substr(0, RichText::MAX_LENGTH - std::min(begin, RichText::MAX_LENGTH));
        auto& ranges = _text.ranges;
        // Text arrives in pieces: a bold "a&b" written with an entity takes three calls. Pieces
        // that meet in the same style share one range, here of length 3.
        if (!ranges.empty() && ranges.back().end == begin && ranges.back().style == style())
            ranges.back().end = _text.characters.size();
        else if (style() != TextStyle{})
            ranges.push_back({begin, _text.characters.size(), style()});
    }

    RichText _text;
    std::vector<OpenTag> _open;
    bool _paragraphEnded = false;
};

} // namespace

RichText parseHtmlText(std::string_view html) {
    return HtmlReader().read(html.substr(0, MAX_MARKUP_BYTES));
}

} // namespace corvane
