#pragma once

#include "server/core/Money.h"
#include "server/core/Types.h"

#include <string>

namespace corvane::server {

/// Something that is spent and comes back with time.
struct Gauge {
    const char* name;
    Int value = 0; ///< May be set above `max`, and then stays there until it is spent.
    Int max = 0;

    /// Refuses with "You don't have enough energy." or its like.
    void spend(Int points);
    /// Takes as many of the points as there are.
    void drain(Int points);
    /// Adds up to the maximum, and tells how many points that took.
    Int restore(Int points);
    void refill() { restore(max); }

    bool operator==(const Gauge&) const = default;
};

/// A stay in jail or in hospital. One that is over reads as none.
struct Stay {
    Time until = 0;
    std::string reason;

    explicit operator bool() const { return until > 0; }
    bool operator==(const Stay&) const = default;
};

/// What a profile tells of a player's past.
struct RapSheet {
    Int crimes = 0;
    Int crimesCash = 0;
    Int busted = 0;
    Int attacks = 0;
    Int attacksWon = 0;
    Int defenses = 0;
    Int defensesWon = 0;

    bool operator==(const RapSheet&) const = default;
};

/// A row of `players`, brought up to the time of the call. Change the one that World hands out, and it is saved.
struct Player {
    /// A player counts as online for this long after `lastSeen`.
    static constexpr Time ONLINE_SPAN = 15 * MINUTE;

    Id id = 0;
    std::string name;
    std::string gender; ///< "M" or "F".
    std::string motto;
    bool isResident = false;
    Time created = 0;
    Time lastSeen = 0;
    Time premiumUntil = 0; ///< 0 once it has ended.
    Id city = 1;

    Int level = 1;
    Int experience = 0; ///< Gained since the last level.
    Int willBonus = 0;  ///< Added to the maximum of will. Set it with setWillBonus().
    Gauge energy{"energy"}, brave{"nerve"}, will{"will"}, health{"health"}, turns{"turns"};
    double strength = 10, defense = 10, speed = 10, labor = 10, iq = 10;

    Purse cash{Currency::Cash}, cashInBank{Currency::Cash};
    Purse diamonds{Currency::Diamonds}, diamondsInBank{Currency::Diamonds};

    Stay jail, hospital; ///< Start one with World::confine().
    RapSheet rapSheet;

    Purse& purse(Currency currency) { return currency == Currency::Cash ? cash : diamonds; }
    Purse& bank(Currency currency) { return currency == Currency::Cash ? cashInBank : diamondsInBank; }

    bool isPremium() const { return premiumUntil > 0; }
    bool isOnline(Time now) const { return now - lastSeen < ONLINE_SPAN; }
    bool isFree() const { return !jail && !hospital; }
    /// Refuses while the player is in jail or in hospital.
    void requireFree() const;

    Int experienceRequired() const;
    /// Also refills every gauge.
    void setLevel(Int newLevel);
    void setWillBonus(Int bonus);

    /// Works out the gauges' maxima, gives back what the time between has restored, and ends what has run out.
    void advance(Time from, Time to);

    bool operator==(const Player&) const = default;

private:
    void sizeGauges();
};

} // namespace corvane::server
