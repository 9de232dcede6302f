/*
 * Fills one row of the crime list and grades it for a player. init() stores the crime's numbers,
 * and grade() then compares them with the user's: first whether his brave covers the cost, then
 * how good his odds are. The result shows as a label and a bar of the same colour. A tap on the
 * button sends EVENT_CRIME_COMMITTED without data, so a listener reads crimeID from the row.
 */
#include "game/mobile/views/actions/CrimeDisplayObject.h"

#include "framework/utils/Utils.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/TintLabel.h"
#include "game/mobile/data/Amounts.h"
#include "game/mobile/data/UserObject.h"
#include "game/shared/FittedText.h"
#include "game/shared/Texts.h"
#include "platform/data/Text.h"
#include "platform/display/Shape.h"

namespace corvane {
namespace {

constexpr Rect COMMIT_BUTTON{341, 16, 123, 52};
constexpr Rect DIFFICULTY_BAR{11, 10, 6, 102};

struct Difficulty {
    double oddsAbove;
    std::string_view label;
    Color color;
};

// Must stay sorted from the highest bound down, because the first bound that the odds exceed
// decides.
constexpr Difficulty DIFFICULTIES[] = {
    {100, "Very Easy", 0x009900}, {80, "Easy", 0xFFFF00},     {60, "Moderate", 0xCC6600},
    {30, "Hard", 0x993300},       {0, "Very Hard", 0xFF0000},
};
constexpr Difficulty IMPOSSIBLE{0, "Impossible", 0x666666};

// The bounds themselves are excluded: odds of 80 are "Moderate" and 80.5 are "Easy". Odds of 0 or
// less, or that are not a number, exceed no bound and end as IMPOSSIBLE.
const Difficulty& difficultyOf(double odds) {
    for (const Difficulty& difficulty : DIFFICULTIES)
        if (odds > difficulty.oddsAbove)
            return difficulty;
    return IMPOSSIBLE;
}

} // namespace

void CrimeDisplayObject::construct() {
    Sprite::construct();
    loadSymbol("CrimeDisplayObject");
    _difficultyLabel = child<TintLabel>("difficultyLabel");
    _difficultyBar = addChild(create<Shape>(), "difficultyBar");
    const Callback commit = callback(this, &CrimeDisplayObject::onCommit);
    _btnCommit = addChild(TabButton::make("BlueButton", COMMIT_BUTTON, "COMMIT", commit), "btnCommit");
    // Cleared so that the symbol's own texts do not show before init() fills them.
    for (const char* field : {"txtName", "txtBrave", "txtMoney", "txtExp"})
        child<TextField>(field)->setText("");
}

void CrimeDisplayObject::init(const Value& crime) {
    crimeID = crime["id"].toInt32();
    brave = amountOf(crime["brave"]);
    crimeName = crime["name"].toText();
    money = amountOf(crime["money"]);
    exp = amountOf(crime["exp"]);
    category = crime["category"].toText();
    willConstant = crime["formula"]["willConstant"].toNumber();
    levelConstant = crime["formula"]["levelConstant"].toNumber();

    setFittedText(child<TextField>("txtName"), text::toUpper(crimeName), 325, 24);
    setFittedText(child<TextField>("txtBrave"), Utils::formatCommas(brave), 100, 24);
    setFittedText(child<TextField>("txtMoney"), cashText(money), 100, 20);
    setFittedText(child<TextField>("txtExp"), Utils::formatCommas(exp) + "xp", 90, 20);
}

bool CrimeDisplayObject::active() const {
    return _btnCommit->active();
}

void CrimeDisplayObject::setActive(bool active) {
    _btnCommit->setActive(active);
}

// _difficulty starts empty, so the first call always draws. It views a label in the constant
// tables, which last as long as the program, so it needs no copy.
void CrimeDisplayObject::setDifficulty(const UserObject& user) {
    // Will 100 against a constant of 10 and level 14 against 2 give 10 * 7 = 70, which is
    // "Moderate".
    const double odds = (user.will / willConstant) * (user.level / levelConstant);
    const Difficulty& difficulty = active() ? difficultyOf(odds) : IMPOSSIBLE;
    // Every reply grades every row, and one that stays as it is keeps its cached bitmap.
    if (std::exchange(_difficulty, difficulty.label) == difficulty.label)
        return;
    _difficultyLabel->init(difficulty.label, difficulty.color);
    // Without this the new bar would be drawn on top of the old one.
    _difficultyBar->graphics().clear();
    _difficultyBar->graphics().drawRoundRect(DIFFICULTY_BAR, DIFFICULTY_BAR.width / 2, {difficulty.color});
    // Follows the redraw, so that the cached row has the new label and bar.
    setCacheAsBitmap(true);
}

// The order matters, since setDifficulty() reads active(). Brave equal to the cost is enough: 5
// covers a crime that costs 5.
void CrimeDisplayObject::grade(const UserObject& user) {
    setActive(user.brave >= brave);
    setDifficulty(user);
}

} // namespace corvane
