#pragma once

#include "platform/data/Value.h"
#include "platform/events/EventDispatcher.h"

namespace corvane {

/// The signed-in player, as the server last described them. There is one for the whole run, refilled at every login,
/// so whoever holds it stays current. A figure that the server left out is NaN, never the one before.
class UserObject : public EventDispatcher {
public:
    static constexpr EventType<> EVENT_USER_DATA_LOADED{"user_data_loaded"};
    static constexpr EventType<> EVENT_USER_DATA_UPDATED{"user_data_updated"};
    /// A login has brought another player than the last. Raised just before EVENT_USER_DATA_LOADED.
    static constexpr EventType<> EVENT_PLAYER_CHANGED{"player_changed"};

    /// Fills the record at a login.
    void init(const Value& data);
    /// Refreshes the record from a later reply. A `serverTime` that is not above 0 leaves `lastUpdated` alone.
    void update(const Value& data, double serverTime = -1);
    /// Fills the record and tells nobody.
    void setData(const Value& data);

    double userID() const { return id; }
    void setUserID(double userID) { id = userID; }

    double id = NOT_A_NUMBER;
    std::string userName;
    std::string gender; ///< "M"; anything else is female.
    double level = NOT_A_NUMBER;
    double experience = NOT_A_NUMBER;
    double experience_required = NOT_A_NUMBER;

    double energy = NOT_A_NUMBER;
    double energy_max = NOT_A_NUMBER;
    double brave = NOT_A_NUMBER; ///< Shown as nerve.
    double brave_max = NOT_A_NUMBER;
    double will = NOT_A_NUMBER;
    double will_max = NOT_A_NUMBER;
    double health = NOT_A_NUMBER;
    double health_max = NOT_A_NUMBER;
    double turns = NOT_A_NUMBER;

    double strength = NOT_A_NUMBER;
    double defense = NOT_A_NUMBER;
    double speed = NOT_A_NUMBER;
    double labor = NOT_A_NUMBER;
    double iq = NOT_A_NUMBER;

    double cash = NOT_A_NUMBER;
    double cash_in_bank = NOT_A_NUMBER;
    double diamonds = NOT_A_NUMBER;
    double diamonds_in_bank = NOT_A_NUMBER;
    double premium_days = NOT_A_NUMBER; ///< Above 0 for a premium player.

    double cityID = NOT_A_NUMBER;
    double career = NOT_A_NUMBER;
    double job = NOT_A_NUMBER;
    double class_current = NOT_A_NUMBER;

    double gangID = NOT_A_NUMBER; ///< 0 without a gang.
    std::string gangName;
    int rank = 0; ///< In the gang: 1 is the top, 0 is none.
    bool isOfficer = false;

    double newEvents = NOT_A_NUMBER;
    double newMail = NOT_A_NUMBER;

    std::string avatarSmall;
    std::string avatarMedium;
    std::string avatarLarge;
    /// Records with "image", "level" and "duration", the server time at which the buff ends.
    Value::List buffs;

    /// The two times are the server times of release, or 0. The flags compare them with no clock.
    double hospitalTime = NOT_A_NUMBER;
    std::string hospitalReason;
    bool inHospital = false;
    double jailTime = NOT_A_NUMBER;
    std::string jailReason;
    bool inJail = false;

    /// The server time of the last update(), from which remaining times are counted.
    double lastUpdated = NOT_A_NUMBER;
    std::string sessionID;
    std::string pushToken;

private:
    double _lastLoadedID = NOT_A_NUMBER;
};

} // namespace corvane
