#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

/// A gang in the list of all gangs. The whole row is one touch target.
class GangDisplayObject : public Sprite {
public:
    void init(const Value& gangData);

    const Value& gangData() const { return _gangData; }

protected:
    void construct() override;

private:
    Value _gangData;
};

} // namespace corvane
