#pragma once

#include "platform/data/Value.h"
#include "platform/display/Geometry.h"

namespace corvane {

class Sprite;
class TextField;

/// A moment in the device's time zone.
struct DateObject {
    int weekday = 0; ///< 0 is Sunday.
    int date = 0;    ///< The day of the month.
    int month = 0;   ///< 1 is January.
    int year = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::string dateString;     ///< "3/7/2012"
    std::string timeString;     ///< "1:05pm"
    std::string fullDateString; ///< "March 7, 2012"
};

/// The texts of numbers and times, and small helpers. A number is taken as anything that converts to one, and
/// rounding is half up.
class Utils {
public:
    static constexpr std::string_view FORMAT_SECONDS_TYPE_VERBOSE = "verbose";
    static constexpr std::string_view FORMAT_SECONDS_TYPE_STOPWATCH = "stopwatch";

    /// "1,000,000", rounded to a whole number.
    static std::string formatCommas(const Value& number);
    /// "2.59 mil" for a number of more than six characters, else as formatCommas(). A `suffixLength` below 5 drops the
    /// blank and cuts the suffix. `maxPlace` has no effect.
    static std::string formatShortNumber(const Value& number, int maxPlace = 4, int decimalPlace = 2,
                                         int suffixLength = 5);
    /// "$1,000.50"
    static std::string formatCurrency(const Value& number);
    /// "1,001st"
    static std::string addOrdinalToNumber(double number, bool commaSeparated = true);
    static double roundToDecimal(double number, int decimalPlace);
    static std::string leadingZeros(double number, std::size_t minLength = 2);

    /// "2 hours 46 minutes", shortened "2hr 46min", as a shortened stopwatch "2:46". A `maxLength` above 0 keeps only
    /// that many parts.
    static std::string formatSeconds(const Value& seconds, int maxLength = 0, bool shorten = false,
                                     std::string_view type = FORMAT_SECONDS_TYPE_VERBOSE);
    /// `time` is in seconds since the Unix epoch. With `makeGMT` the fields show UTC.
    static DateObject getDateObject(double time, bool makeGMT = false);

    /// A whole number from `min` to `max`, each of which is half as likely as a number between them.
    static double randomNumber(double min, double max);
    /// Makes what is drawn from now on repeatable.
    static void seedRandom(std::uint32_t seed);
    template <class T>
    static std::vector<T> shuffleArray(std::vector<T> list) {
        for (std::size_t count = list.size(); count > 1; --count)
            std::swap(list[count - 1], list[randomIndex(count)]);
        return list;
    }

    static double distanceBetweenPoints(double x1, double y1, double x2, double y2);
    /// The angle of the point, at 57 degrees to the radian.
    static double rotationXY(double x, double y);
    static Point updatePosByRotationAndSpeed(double rotation, double speed);

    /// The items' texts joined by ",".
    static std::string explodeString(const Value::List& list);
    /// Doubles every single quote and backslash.
    static std::string sqlQuote(const Value& value);
    /// Drops every run from "<" to the next ">" on the same line.
    static std::string stripHTML(std::string_view text);

    /// Empties and removes the children that are sprites; the others stay.
    static void removeChildrenRecursive(Sprite& sprite);
    /// Lowers the font size by 1, but not below 1, while the text is wider than `maxWidth`.
    static void shrinkToMaxTextsize(TextField& field, double maxWidth);

    /// Lists five levels of members in the debug log. What stands under a key that names a secret is left out.
    static void dumpObject(const Value& object, std::string_view objectName = "TRACE");
    /// The same to any depth, with each collection in a box of its own.
    static void dumpObjectRecursive(const Value& object, std::string_view objectName = "TRACE",
                                    std::string_view tabString = {});
    /// The listing of dumpObject() as a text.
    static std::string dumpObjectReturn(const Value& object, std::string_view objectName = "TRACE");

private:
    static std::size_t randomIndex(std::size_t count);
};

} // namespace corvane
