#pragma once

#include "platform/data/Value.h"

/// Records as the surgeon service sends them. Element 7 has the files 70, 71 and so on.
namespace corvane::surgeon_data {

inline std::string imageOf(int file) {
    return "https://game.test/" + std::to_string(file) + ".png";
}

inline std::string thumbnailOf(int element) {
    return "https://game.test/thumb" + std::to_string(element) + ".png";
}

/// With `linked`, each file links to the file at the same place in that element.
inline Value element(int id, int fileCount = 1, int linked = 0) {
    Value files = Value::list();
    for (int index = 0; index < fileCount; ++index)
        files.push(Value::record({{"id", id * 10 + index},
                                  {"color", "FF000" + std::to_string(index)},
                                  {"linked_element", linked},
                                  {"linked_file", linked * 10 + index},
                                  {"filename", imageOf(id * 10 + index)}}));
    return Value::record({{"id", id}, {"element_weight", 0}, {"thumbnail", thumbnailOf(id)}, {"files", files}});
}

/// A plain visible layer, but for `changes`.
inline Value layer(int id, const Value::Members& changes = {}) {
    Value record = Value::record({{"id", id},
                                  {"name", "Layer " + std::to_string(id)},
                                  {"position", 0},
                                  {"display_order", 0},
                                  {"max_items", 1},
                                  {"depends_on", "0"},
                                  {"movable", "0"},
                                  {"is_optional", "0"}});
    for (const auto& [key, value] : changes)
        record.set(key, value);
    return record;
}

inline Value entry(const std::vector<int>& files, const Value& offset = 0) {
    Value elements = Value::list();
    for (const int file : files)
        elements.push(Value::record({{"id", file / 10}, {"fileid", file}}));
    return Value::record({{"ypos", offset}, {"elements", elements}});
}

} // namespace corvane::surgeon_data
