/*
 * Fills a buff's tile from its record: the remaining time, the level on a plate sized to its
 * digits, and the picture through the given loader.
 */
#include "game/mobile/views/profile/CVUserBuff.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/utils/Utils.h"
#include "game/shared/FittedText.h"

namespace corvane {
namespace {

constexpr double DURATION_WIDTH = 59;
constexpr double DURATION_SIZE = 16;
constexpr double LEVEL_WIDTH = 42;
constexpr double LEVEL_PADDING = 6;

} // namespace

void CVUserBuff::setBuff(const Value& buff, const Ref<ImageLoader>& imageLoader, double lastUpdated) {
    loadSymbol("CVUserBuff");
    // Despite its name, the duration field is the moment the buff ends: 5000 with lastUpdated 4400
    // leaves 600 seconds.
    const std::string timeLeft = Utils::formatSeconds(buff["duration"].toNumber() - lastUpdated, 1, true);
    setFittedText(child<TextField>("txtDuration"), timeLeft, DURATION_WIDTH, DURATION_SIZE);
    setLevel(buff["level"]);
    child<RemoteImage>("image")->load(imageLoader, buff["image"].toText());
}

void CVUserBuff::setLevel(const Value& level) {
    const auto txtLevel = child<TextField>("txtLevel");
    const auto levelBG = child("levelBG");
    setFittedText(txtLevel, Utils::formatCommas(level), LEVEL_WIDTH, txtLevel->fontSize());
    // The plate is sized after the text has been fitted, since it follows the text's width: text
    // at x 10 and 20 wide gets a plate from 7 to 33.
    levelBG->setWidth(txtLevel->width() + LEVEL_PADDING);
    levelBG->setX(txtLevel->x() - LEVEL_PADDING / 2);
}

} // namespace corvane
