/*
 * Decides at each launch whether to show the rating alert, from a history that lasts between runs.
 * applicationLaunched() counts the launch and may ask; the answer comes back to onAnswer(), which
 * settles the matter for good unless it was LATER. Both flush the history.
 */
#include "platform/services/RatingPrompt.h"

#include "platform/events/Clock.h"
#include "platform/services/Alerts.h"
#include "platform/services/Browser.h"
#include "platform/services/Platform.h"

#include <array>

namespace corvane {
namespace {

// In milliseconds, like the clock's dates that it is added to.
constexpr double DAY = 24 * 60 * 60 * 1000;

// The order must match the alert's buttons and the array of events in onAnswer(), which the answer
// indexes.
enum Button { RATE, LATER, NEVER };

// The keys of the history.
constexpr std::string_view LAUNCHES = "launches";
constexpr std::string_view TIMES_ASKED = "timesAsked";
constexpr std::string_view NOT_BEFORE = "notBefore";
constexpr std::string_view SETTLED = "settled";

void increment(const Value& history, std::string_view key) {
    history.set(key, wholePart(history[key].toNumber()) + 1);
}

} // namespace

bool RatingPrompt::isSupported() {
    return !Platform::current().settings.storeHost.empty() && Platform::current().alerts;
}

RatingPrompt::RatingPrompt(Texts texts, Schedule schedule)
    : _texts(std::move(texts)), _schedule(schedule), _history("rating") {
    if (_texts.storePage.empty())
        _texts.storePage = Platform::current().settings.storePageAddress();
}

void RatingPrompt::applicationLaunched() {
    const Value& history = _history.data();
    // Only the first launch starts this wait, so later launches do not push the first question
    // back.
    if (!history.has(NOT_BEFORE))
        history.set(NOT_BEFORE, Clock::current().date() + _schedule.daysBeforeAsking * DAY);
    increment(history, LAUNCHES);
    if (isSupported() && isDue())
        ask();
    _history.flush();
}

bool RatingPrompt::isDue() const {
    const Value& history = _history.data();
    // TIMES_ASKED counts the first question too, so `<=` allows that one and maxReminders more:
    // with 2, the counts 0, 1 and 2 pass, and 3 does not.
    return !_asking && !history[SETTLED].truthy() && history[LAUNCHES].toNumber() >= _schedule.launchesBeforeAsking &&
           history[TIMES_ASKED].toInt32() <= _schedule.maxReminders &&
           Clock::current().date() >= history[NOT_BEFORE].toNumber();
}

void RatingPrompt::ask() {
    _asking = true;
    // Counted and postponed before the answer is known, so an alert that is never answered still
    // uses up one of the questions.
    increment(_history.data(), TIMES_ASKED);
    _history.data().set(NOT_BEFORE, Clock::current().date() + _schedule.daysBeforeReminding * DAY);
    Platform::current().alerts->show({.title = _texts.title,
                                      .text = _texts.message,
                                      .buttons = {_texts.rate, _texts.later, _texts.never},
                                      .onClose = callback(this, &RatingPrompt::onAnswer),
                                      .backButton = LATER});
}

void RatingPrompt::onAnswer(int button) {
    _asking = false;
    _history.data().set(SETTLED, button != LATER);
    _history.flush();
    if (button == RATE)
        Platform::current().browser->open(_texts.storePage);
    dispatchEvent(std::array{RATE_SELECTED, LATER_SELECTED, NEVER_SELECTED}.at(button));
}

} // namespace corvane
