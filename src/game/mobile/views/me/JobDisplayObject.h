#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class UserObject;

/// One rung of a career's ladder, with the requirements that this player has yet to meet in red.
class JobDisplayObject : public Sprite {
public:
    void init(const UserObject& user, const Value& job, int index);

    int jobID = 0;
    std::string jobName;
    double salary = 0;

    // The requirements.
    double strength = 0;
    double iq = 0;
    double labor = 0;

protected:
    void construct() override;

private:
    void showRequirements(const UserObject& user);
};

} // namespace corvane
