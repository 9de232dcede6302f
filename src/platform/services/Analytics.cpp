/*
 * Turns session, user and event reports into log lines, which go through note() to trace() with a
 * common prefix.
 */
#include "platform/services/Analytics.h"

#include "platform/services/Log.h"

namespace corvane {
namespace {

void note(std::string_view what, std::string_view detail) {
    trace("analytics: " + std::string(what) + " " + std::string(detail));
}

} // namespace

// The key is left out of the line.
void Analytics::startSession(std::string_view /*applicationKey*/) {
    note("session", "started");
}

void Analytics::endSession() {
    note("session", "ended");
}

void Analytics::setAppVersion(std::string_view version) {
    note("version", version);
}

void Analytics::setUserId(std::string_view id) {
    note("user", id);
}

void Analytics::setGender(Gender gender) {
    note("gender", gender == Gender::Male ? "male" : "female");
}

void Analytics::setAge(double age) {
    note("age", numberToText(age));
}

void Analytics::logEvent(std::string_view name, const Value& properties) {
    std::string line(name);
    // For the name Buy and a property item of 3, the line becomes "Buy item=3", and note() puts
    // "analytics: event" before it.
    for (const auto& [key, value] : properties.members())
        line += " " + key + "=" + value.toText();
    note("event", line);
}

} // namespace corvane
