/*
 * Parses the world's JSON assets on demand, keeps each one for the rest of the run, and finds
 * records by id in such lists. The lookups hand out deep copies, because content() gives every
 * caller the same Value and a key added to that would show up in later replies.
 */
#include "server/core/Content.h"

#include "platform/data/Assets.h"
#include "platform/data/DecodeError.h"
#include "platform/data/Json.h"
#include "server/core/Refusal.h"

#include <map>
#include <mutex>

namespace corvane::server {
namespace {

Value load(const std::string& path) {
    const auto json = Assets::find(path);
    if (!json)
        throw std::logic_error("there is no asset " + path);
    try {
        return parseJson(*json);
    } catch (const DecodeError& error) {
        throw std::logic_error(path + ", " + error.what());
    }
}

} // namespace

const Value& content(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, Value, std::less<>> files;
    // Held during loading too, so that two threads cannot parse the same file at once.
    const std::scoped_lock lock(mutex);
    if (const auto known = files.find(name); known != files.end())
        return known->second;
    // load() finishes before anything is stored, so after a failure the next call tries again. A
    // map never moves its entries, which keeps the returned references valid.
    return files.emplace(name, load("world/" + std::string(name) + ".json")).first->second;
}

Value findById(const Value& list, Id id) {
    for (const Value& record : list.items())
        if (record["id"] == id)
            return copyOf(record);
    return {};
}

Value requireById(const Value& list, Id id, std::string_view otherwise) {
    Value record = findById(list, id);
    require(record.isRecord(), otherwise);
    return record;
}

Value copyOf(const Value& value) {
    if (value.isList()) {
        auto items = value.items();
        for (Value& item : items)
            item = copyOf(item);
        return Value::list(std::move(items));
    }
    auto members = value.members();
    for (auto& member : members)
        member.second = copyOf(member.second);
    return value.isRecord() ? Value::record(std::move(members)) : value;
}

} // namespace corvane::server
