#pragma once

#include "platform/events/Object.h"

#include <string_view>

namespace corvane {

/// Install attribution. It writes what it is told as diagnostic lines; nothing leaves the machine.
class Attribution : public Object {
public:
    void init(std::string_view advertiserId, std::string_view key);
    void trackInstall();
    void setUserId(std::string_view id);
};

} // namespace corvane
