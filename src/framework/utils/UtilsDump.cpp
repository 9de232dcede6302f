// The diagnostic listings of Utils.

#include "framework/utils/Utils.h"
#include "platform/data/Text.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <array>
#include <limits>

namespace corvane {
namespace {

constexpr std::size_t DUMP_LEVELS = 5;
constexpr std::array<std::string_view, 5> SECRET_WORDS{"session", "key", "pass", "token", "secret"};

// Finds the words anywhere in the key and in any case, so "sessionId" is hidden, and so is
// "monkey" because it contains "key".
bool namesSecret(std::string_view key) {
    const std::string lower = text::toLower(key);
    return std::ranges::any_of(SECRET_WORDS, [&](std::string_view word) { return text::contains(lower, word); });
}

std::string describe(const Value& value) {
    if (value.isNothing())
        return value.isNull() ? "null" : "undefined";
    return value.isRecord() ? "[record]" : value.isList() ? "[list]" : value.toText();
}

// Collects the lines of one listing. addBox() and addMembers() reach each other through
// addMember(), and the callers print or join `lines` once the walk is over.
struct Listing {
    std::size_t maxLevels;
    bool nestsBoxes;
    std::vector<std::string> lines;
    /// The collections being listed, so that one which holds itself comes to an end.
    std::vector<const void*> path;

    void addBox(const Value& object, std::string_view name, const std::string& indent) {
        lines.push_back(indent + "+-- " + std::string(name) + " --");
        lines.push_back(indent + "| " + describe(object));
        addMembers(object, indent + "|   ");
        lines.push_back(indent + "+--");
    }

    void addMembers(const Value& object, const std::string& indent) {
        // The length of `path` is the current depth. A collection that is already open is named
        // but not entered again, while one that merely occurs twice side by side is listed both
        // times, because its entry is popped in between.
        if (path.size() == maxLevels || std::ranges::count(path, object.identity()) > 0)
            return;
        path.push_back(object.identity());
        // The value is replaced before addMember() sees it, so a whole collection under such a key
        // stays out of the listing, not just a plain text.
        for (const auto& [key, value] : object.members())
            addMember(key, namesSecret(key) ? Value("[hidden]") : value, indent);
        path.pop_back();
    }

    void addMember(const std::string& key, const Value& value, const std::string& indent) {
        // An empty collection stays on a single line even when boxes nest.
        if (nestsBoxes && value.size() > 0)
            return addBox(value, key, indent);
        lines.push_back(indent + key + ": " + describe(value));
        addMembers(value, indent + "  ");
    }
};

std::vector<std::string> listLevels(const Value& object, std::string_view name) {
    // The object itself takes the first place in `path`, so a collection found on the fifth level
    // is named without its members.
    Listing listing{DUMP_LEVELS, false};
    listing.addBox(object, name, "");
    return listing.lines;
}

} // namespace

void Utils::dumpObject(const Value& object, std::string_view objectName) {
    std::ranges::for_each(listLevels(object, objectName), trace);
}

void Utils::dumpObjectRecursive(const Value& object, std::string_view objectName, std::string_view tabString) {
    // With no limit on the depth, the check for open collections is what ends the walk of an
    // object that contains itself.
    Listing listing{std::numeric_limits<std::size_t>::max(), true};
    listing.addBox(object, objectName, std::string(tabString));
    std::ranges::for_each(listing.lines, trace);
}

std::string Utils::dumpObjectReturn(const Value& object, std::string_view objectName) {
    std::string text;
    for (const std::string& line : listLevels(object, objectName))
        text += line + "\n";
    return text;
}

} // namespace corvane
