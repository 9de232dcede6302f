/*
 * Shows why and for how long a player is in hospital or in jail. One key, chosen first, decides
 * which time and which reason are read from the profile.
 */
#include "game/mobile/views/profile/PlayerProfileStatus.h"

#include "framework/utils/Utils.h"
#include "game/shared/AbridgedText.h"
#include "game/shared/FittedText.h"

namespace corvane {
namespace {

constexpr double TEXT_WIDTH = 202;
constexpr double STATUS_SIZE = 20;
constexpr double DESCRIPTION_HEIGHT = 40;

// The string "0" also means that no release is pending, so it is tested apart from truthy().
bool isReleaseTime(const Value& time) {
    return time.truthy() && time != "0";
}

} // namespace

void PlayerProfileStatus::update(const Value& profile, double lastUpdated) {
    // Hospital wins if both times are set. With neither, the key falls to "jailed", whose time
    // fails the test as well, and the banner hides.
    const bool inHospital = isReleaseTime(profile["hospitalized"]);
    const std::string key = inHospital ? "hospitalized" : "jailed";
    setVisible(isReleaseTime(profile[key]));
    child("hospitalMark")->setVisible(inHospital);
    child("jailMark")->setVisible(!inHospital);

    // The field holds the release time: 5300 with lastUpdated 5000 leaves 300 seconds.
    const std::string timeLeft = Utils::formatSeconds(profile[key].toNumber() - lastUpdated, 2, true);
    setFittedText(child<TextField>("txtStatus"), (inHospital ? "Hospitalized: " : "Jailed: ") + timeLeft, TEXT_WIDTH,
                  STATUS_SIZE);
    setAbridgedText(*child<TextField>("txtStatusDescription"), profile[key + "_for"].toText(), TEXT_WIDTH,
                    DESCRIPTION_HEIGHT);
}

} // namespace corvane
