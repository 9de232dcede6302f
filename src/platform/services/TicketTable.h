#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace corvane {

/// Work that is under way, by the ticket that its starter was given. Tickets count from 1 and are never used again.
template <class Entry>
class TicketTable {
public:
    using Ticket = std::uint64_t;

    Ticket add(Entry entry) {
        _entries.emplace(++_lastTicket, std::move(entry));
        return _lastTicket;
    }

    /// None for work that has ended.
    Entry* find(Ticket ticket) {
        const auto found = _entries.find(ticket);
        return found == _entries.end() ? nullptr : &found->second;
    }

    /// Ends the work. Take an entry out before running its handler, which may start or cancel anything.
    std::optional<Entry> take(Ticket ticket) {
        auto node = _entries.extract(ticket);
        return node ? std::optional(std::move(node.mapped())) : std::nullopt;
    }

    std::map<Ticket, Entry> takeAll() { return std::exchange(_entries, {}); }
    bool empty() const { return _entries.empty(); }

private:
    std::map<Ticket, Entry> _entries;
    Ticket _lastTicket = 0;
};

} // namespace corvane
