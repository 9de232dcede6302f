#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class TabButton;
class UserObject;

/// One city, with its fare or the reason why the player cannot go there.
class CityDisplayObject : public Sprite {
public:
    static constexpr EventType<> EVENT_TRAVEL_TO{"travel_to"};

    void init(const Value& city, int index = 0);
    void checkAvailability(const UserObject& user);

    int cityID = 0;
    std::string cityName;
    int level = 0;
    std::string description;
    double cost = 0;

protected:
    void construct() override;

private:
    void showStatus(std::string_view status, Color color);
    void showFare(bool affordable);
    void onTravel() { dispatchEvent(EVENT_TRAVEL_TO); }

    Ref<TabButton> _btnTravel;
};

} // namespace corvane
