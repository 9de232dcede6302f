#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/services/KeyValueStore.h"

namespace corvane {

/// Counts launches and, when the time has come, asks through an alert for a rating in the store.
class RatingPrompt : public EventDispatcher {
public:
    /// The store page has been opened.
    static constexpr EventType<> RATE_SELECTED{"rateSelected"};
    static constexpr EventType<> LATER_SELECTED{"laterSelected"};
    static constexpr EventType<> NEVER_SELECTED{"neverSelected"};

    struct Texts {
        std::string storePage; ///< Empty for the one that the settings give.
        std::string title;
        std::string message;
        std::string rate;
        std::string later;
        std::string never;
    };

    struct Schedule {
        int launchesBeforeAsking = 0;
        int daysBeforeAsking = 0;
        int daysBeforeReminding = 0;
        int maxReminders = 0;
    };

    /// Only when the settings name a store and there are alert boxes.
    static bool isSupported();

    RatingPrompt(Texts texts, Schedule schedule);

    void applicationLaunched();

private:
    bool isDue() const;
    void ask();
    void onAnswer(int button);

    Texts _texts;
    Schedule _schedule;
    KeyValueStore _history;
    bool _asking = false;
};

} // namespace corvane
