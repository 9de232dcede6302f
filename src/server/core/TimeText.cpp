/*
 * Puts a number of seconds into words by trying days, hours and minutes in turn and dropping the
 * remainder, so 7199 seconds read "1 hour".
 */
#include "server/core/TimeText.h"

#include "server/core/Money.h"
#include "server/core/Plural.h"

#include <algorithm>

namespace corvane::server {

std::string spanText(Time seconds) {
    for (const auto& [length, unit] : {std::pair{DAY, "day"}, {HOUR, "hour"}, {MINUTE, "minute"}})
        if (seconds >= length)
            return counted(seconds / length, unit);
    // A negative span reads "0 seconds".
    return counted(std::max<Time>(seconds, 0), "second");
}

std::string agoText(Time seconds) {
    return seconds < MINUTE ? "Just now" : spanText(seconds) + " ago";
}

} // namespace corvane::server
