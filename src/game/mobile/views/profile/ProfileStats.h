#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

/// The figures that anyone may see of a player.
class ProfileStatsGeneral : public Sprite {
public:
    /// `isUser` is for the player's own profile, and `lastUpdated` the server time from which time left is counted.
    virtual void updateData(const Value& profile, bool isUser, double lastUpdated);
    void removeFields();

protected:
    void addField(std::string_view field, std::string_view value);
    void addGap();

private:
    void addStanding(const Value& profile, bool isUser, double lastUpdated);
    void addRapSheet(const Value& profile);

    double _lastY = 0;
};

/// The trained stats, which only the player themselves sees.
class ProfileStatsUser : public ProfileStatsGeneral {
public:
    void updateData(const Value& profile, bool isUser, double lastUpdated) override;
};

} // namespace corvane
