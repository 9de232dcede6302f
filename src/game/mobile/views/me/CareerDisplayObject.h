#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class TabButton;
class UserObject;

/// One career, which a player who has none can take.
class CareerDisplayObject : public Sprite {
public:
    static constexpr EventType<> EVENT_GET_CAREER{"getJob"};

    void init(const UserObject& user, const Value& career, int index);

    int careerID = 0;
    std::string careerName;
    std::string description;

protected:
    void construct() override;

private:
    Ref<TabButton> createButton(int ownCareer);
    void onGetJob() { dispatchEvent(EVENT_GET_CAREER); }
};

} // namespace corvane
