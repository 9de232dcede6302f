#pragma once

#include "server/core/Database.h"
#include "server/core/Player.h"

#include <map>

namespace corvane::server {

/// The players that one transaction has touched. There is one object for each, however often it is asked for, so that
/// no change can overwrite another.
class Players {
public:
    Players(Database& db, Time now) : _db(db), _now(now) {}

    /// Both refuse if there is no such player. Names are compared without regard to case.
    Player& get(Id id);
    Player& named(const std::string& name);
    bool isNameTaken(const std::string& name);

    /// A player of level 1 who owns nothing.
    Player& create(const std::string& name, const std::string& gender, bool isResident);

    /// Writes the changes so far. Needed only before a query of your own that must see them.
    void save();
    /// Drops unsaved changes. Every Player that was handed out is gone.
    void forget() { _loaded.clear(); }

private:
    struct Entry {
        Player current;
        Player saved;
    };

    Id idOf(const std::string& name);
    void write(const Player& player);

    Database& _db;
    Time _now;
    std::map<Id, Entry> _loaded;
};

} // namespace corvane::server
