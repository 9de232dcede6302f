#include "server/core/Dice.h"

namespace corvane::server {

double Dice::fraction() {
    // SplitMix64, which gives unrelated throws even for seeds that are neighbours, such as ids.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

Int Dice::between(Int lowest, Int highest) {
    return lowest + toInt64(fraction() * static_cast<double>(highest - lowest + 1));
}

Value Dice::pick(const Value& list) {
    return list.at(toUint32(fraction() * static_cast<double>(list.size())));
}

} // namespace corvane::server
