/*
 * Sorts a copy of a list's items by a text taken from each, so the order within `list` stays as it
 * was.
 */
#include "game/shared/Sorting.h"

#include "platform/data/Text.h"

#include <algorithm>
#include <functional>

namespace corvane {

Value::List sortedByName(const Value& list) {
    Value::List items = list.items();
    // "anna" and "Anna" compare as equal and keep their order.
    std::ranges::stable_sort(items, {}, [](const Value& item) { return text::toLower(item["name"].toText()); });
    return items;
}

Value::List sortedByTextDescending(const Value& list, std::string_view key) {
    Value::List items = list.items();
    std::ranges::stable_sort(items, std::greater(), [key](const Value& item) { return item[key].toText(); });
    return items;
}

} // namespace corvane
