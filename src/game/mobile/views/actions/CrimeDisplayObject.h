#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class Shape;
class TabButton;
class TintLabel;
class UserObject;

/// One crime: what it costs, what it pays, and how likely this player is to get away with it.
class CrimeDisplayObject : public Sprite {
public:
    static constexpr EventType<> EVENT_CRIME_COMMITTED{"crime_committed"};

    void init(const Value& crime);

    /// Whether COMMIT takes taps.
    bool active() const;
    void setActive(bool active);
    /// An inactive row is "Impossible", whatever the player's will and level.
    void setDifficulty(const UserObject& user);
    /// Enables the row if the player has the nerve for it, and shows its difficulty.
    void grade(const UserObject& user);

    int crimeID = 0;
    double brave = 0;
    std::string crimeName;
    double money = 0;
    double exp = 0;
    std::string category;
    double willConstant = 0;
    double levelConstant = 0;

protected:
    void construct() override;

private:
    void onCommit() { dispatchEvent(EVENT_CRIME_COMMITTED); }

    Ref<TabButton> _btnCommit;
    Ref<TintLabel> _difficultyLabel;
    Ref<Shape> _difficultyBar;
    std::string_view _difficulty;
};

} // namespace corvane
