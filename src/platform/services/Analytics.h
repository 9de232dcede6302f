#pragma once

#include "platform/data/Value.h"
#include "platform/events/Object.h"

namespace corvane {

/// Writes what it is told as diagnostic lines. Nothing leaves the machine.
class Analytics : public Object {
public:
    enum class Gender { Male, Female };

    void startSession(std::string_view applicationKey);
    void endSession();
    void setAppVersion(std::string_view version);
    void setUserId(std::string_view id);
    void setGender(Gender gender);
    void setAge(double age);
    /// The line reads `analytics: event Name` and goes on with ` key=value` for each property.
    void logEvent(std::string_view name, const Value& properties = {});
};

} // namespace corvane
