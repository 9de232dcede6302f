// The duration and date texts of Utils.

#include "framework/utils/Utils.h"
#include "platform/services/Device.h"
#include "platform/services/Platform.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace corvane {
namespace {

struct TimeUnit {
    double seconds;
    std::string_view name;
    std::string_view shortName;
};

// The order must match UNITS, because splitDuration() fills a Duration by the index of the unit.
enum UnitIndex { Years, Months, Days, Hours, Minutes, Seconds, UnitCount };
using Duration = std::array<double, UnitCount>;

constexpr double DAY = 86'400;
// Runs from the largest unit to the smallest, as each takes its share of what the one before left
// over. Years and months have fixed lengths, so 360 days are 12 months and 365 days are 1 year.
constexpr std::array<TimeUnit, UnitCount> UNITS{{
    {365 * DAY, "year", "yr"},
    {30 * DAY, "month", "mon"},
    {DAY, "day", "day"},
    {3600, "hour", "hr"},
    {60, "minute", "min"},
    {1, "second", "sec"},
}};

constexpr std::array<std::string_view, 12> MONTH_NAMES{"Jan",  "Feb", "March", "April", "May", "June",
                                                       "July", "Aug", "Sept",  "Oct",   "Nov", "Dec"};
/// About 28,000 years either way, which the standard calendar can still count.
constexpr double FURTHEST_TIME = 9e11;

/// Units that are too small to matter beside the larger ones count 0.
Duration splitDuration(double seconds) {
    // A negative duration counts as 0.
    double rest = std::max(wholePart(seconds), 0.0);
    Duration counts{};
    for (std::size_t unit = 0; unit < UNITS.size(); ++unit) {
        counts[unit] = std::floor(rest / UNITS[unit].seconds);
        rest = std::fmod(rest, UNITS[unit].seconds);
    }
    if (counts[Days] > 0)
        counts[Minutes] = 0;
    // 9999 seconds split into 2 hours, 46 minutes and 39 seconds. The 39 are dropped here, which
    // leaves "2 hours 46 minutes".
    if (counts[Days] > 0 || counts[Hours] > 0)
        counts[Seconds] = 0;
    return counts;
}

std::string unitLabel(const TimeUnit& unit, double count, bool shorten, std::string_view type) {
    if (shorten)
        return std::string(type == Utils::FORMAT_SECONDS_TYPE_STOPWATCH ? "" : unit.shortName);
    return std::string(" ").append(unit.name).append(count > 1 ? "s" : "");
}

DateObject calendarFields(double time) {
    // Rounds down rather than towards zero, so that times before 1970 work: -1 falls on day -1
    // with 86,399 seconds left, which is 23:59:59 on December 31, 1969.
    const double days = std::floor(time / DAY);
    const std::chrono::sys_days day{std::chrono::days{toInt32(days)}};
    const std::chrono::year_month_day date{day};
    const int secondOfDay = toInt32(time - days * DAY);
    return {.weekday = static_cast<int>(std::chrono::weekday{day}.c_encoding()),
            .date = static_cast<int>(unsigned{date.day()}),
            .month = static_cast<int>(unsigned{date.month()}),
            .year = int{date.year()},
            .hours = secondOfDay / 3600,
            .minutes = secondOfDay / 60 % 60,
            .seconds = secondOfDay % 60};
}

} // namespace

std::string Utils::formatSeconds(const Value& seconds, int maxLength, bool shorten, std::string_view type) {
    const bool verbose = type == FORMAT_SECONDS_TYPE_VERBOSE;
    const Duration counts = splitDuration(seconds.toNumber());
    std::string text;
    int parts = 0;
    // `parts` counts what was written, not the units passed, so units of 0 do not use up
    // `maxLength`. With a `maxLength` of 1, 9999 seconds give "2 hours" although years, months and
    // days came first.
    for (std::size_t unit = 0; unit < UNITS.size() && (maxLength <= 0 || parts < maxLength); ++unit) {
        if (counts[unit] == 0)
            continue;
        if (parts++ > 0)
            text += verbose ? ' ' : ':';
        text += numberToText(counts[unit]) + unitLabel(UNITS[unit], counts[unit], shorten, type);
    }
    // A duration of nothing has no part to show and needs a text of its own.
    return parts > 0 ? text : verbose ? "0 seconds" : "0:00";
}

DateObject Utils::getDateObject(double time, bool makeGMT) {
    // The limit keeps the day count, about 10.4 million at most, well within the 32 bits that
    // calendarFields() converts it to.
    time = std::clamp(wholePart(time), -FURTHEST_TIME, FURTHEST_TIME);
    // calendarFields() knows no time zones. Local time is made by moving the moment by the
    // device's offset and reading the result as if it were UTC.
    DateObject moment = calendarFields(makeGMT ? time : time + Platform::current().device->utcOffset(time));
    const std::string day = std::to_string(moment.date);
    const std::string year = std::to_string(moment.year);
    moment.dateString = std::to_string(moment.month) + "/" + day + "/" + year;
    // Turns 0 to 23 into the 12-hour clock: 0 gives 12, 12 stays 12 and 13 gives 1.
    moment.timeString = std::to_string((moment.hours + 11) % 12 + 1) + ":" + leadingZeros(moment.minutes) +
                        (moment.hours < 12 ? "am" : "pm");
    moment.fullDateString = std::string(MONTH_NAMES[moment.month - 1]) + " " + day + ", " + year;
    return moment;
}

} // namespace corvane
