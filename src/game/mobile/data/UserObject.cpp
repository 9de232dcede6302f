/*
 * Copies the server's record of the player into typed fields, by two tables that pair a server key
 * with a member. init() and update() both refill through setData() and then tell the listeners.
 * Fields outside the tables and setData(), such as sessionID and pushToken, survive a refill.
 */
#include "game/mobile/data/UserObject.h"

namespace corvane {
namespace {

template <class Type>
struct Field {
    std::string_view key;
    Type UserObject::*member;
};

// Key and member often differ in name: "jailed" fills jailTime and "city" fills cityID. A key
// missing from this table is never read into its member.
constexpr Field<double> NUMBERS[] = {
    {"id", &UserObject::id},
    {"level", &UserObject::level},
    {"experience", &UserObject::experience},
    {"experience_required", &UserObject::experience_required},
    {"energy", &UserObject::energy},
    {"energy_max", &UserObject::energy_max},
    {"brave", &UserObject::brave},
    {"brave_max", &UserObject::brave_max},
    {"will", &UserObject::will},
    {"will_max", &UserObject::will_max},
    {"health", &UserObject::health},
    {"health_max", &UserObject::health_max},
    {"turns", &UserObject::turns},
    {"strength", &UserObject::strength},
    {"defense", &UserObject::defense},
    {"speed", &UserObject::speed},
    {"labor", &UserObject::labor},
    {"iq", &UserObject::iq},
    {"cash", &UserObject::cash},
    {"cash_in_bank", &UserObject::cash_in_bank},
    {"diamonds", &UserObject::diamonds},
    {"diamonds_in_bank", &UserObject::diamonds_in_bank},
    {"premium_days", &UserObject::premium_days},
    {"city", &UserObject::cityID},
    {"career", &UserObject::career},
    {"job", &UserObject::job},
    {"class_current", &UserObject::class_current},
    {"gangid", &UserObject::gangID},
    {"new_events", &UserObject::newEvents},
    {"new_mail", &UserObject::newMail},
    {"hospitalized", &UserObject::hospitalTime},
    {"jailed", &UserObject::jailTime},
};

constexpr Field<std::string> TEXTS[] = {
    {"name", &UserObject::userName},
    {"gender", &UserObject::gender},
    {"gangname", &UserObject::gangName},
    {"avatarSmall", &UserObject::avatarSmall},
    {"avatarMedium", &UserObject::avatarMedium},
    {"avatarLarge", &UserObject::avatarLarge},
    {"hospitalized_for", &UserObject::hospitalReason},
    {"jailed_for", &UserObject::jailReason},
};

} // namespace

void UserObject::init(const Value& data) {
    setData(data);
    // exchange() stores the new id and hands back the old one. The first login always counts as a
    // change, because the initial NaN equals nothing; player 7 after player 7 does not.
    if (std::exchange(_lastLoadedID, id) != id)
        dispatchEvent(EVENT_PLAYER_CHANGED);
    dispatchEvent(EVENT_USER_DATA_LOADED);
}

void UserObject::update(const Value& data, double serverTime) {
    // Set before the event goes out, so listeners that count remaining time start from the new
    // server time.
    if (serverTime > 0)
        lastUpdated = serverTime;
    setData(data);
    dispatchEvent(EVENT_USER_DATA_UPDATED);
}

void UserObject::setData(const Value& data) {
    for (const auto& [key, member] : NUMBERS)
        this->*member = data[key].toNumber();
    for (const auto& [key, member] : TEXTS)
        this->*member = data[key].toText();
    rank = data["rank"].toInt32();
    isOfficer = data["isOfficer"].truthy();
    buffs = data["buffs"].items();
    // Must follow the loop that fills the times. A time that is 0 or NaN gives false, so a missing
    // key means the player is free.
    inHospital = hospitalTime > 0;
    inJail = jailTime > 0;
}

} // namespace corvane
