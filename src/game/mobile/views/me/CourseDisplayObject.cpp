/*
 * Draws one course in one of four states: completed, under way, busy or open. init() reads the
 * record, sets the texts that do not depend on the state, then passes a status and a style to
 * showState(), which colours the row and switches its decorations and its button. setBusy() takes
 * the same path, so a row already filled can be blocked without a new record. A tap on ENROLL only
 * dispatches an event and leaves the row as it is.
 */
#include "game/mobile/views/me/CourseDisplayObject.h"

#include "game/mobile/TabButton.h"
#include "game/mobile/data/Amounts.h"
#include "game/mobile/views/RowBackground.h"
#include "game/mobile/views/me/StatLine.h"
#include "game/shared/FittedText.h"
#include "game/shared/WrappedText.h"
#include "platform/data/Number.h"

namespace corvane {
namespace {

constexpr double ROW_HEIGHT = 136;
constexpr Rect ENROLL_BUTTON{356, 54, 105, 40};
constexpr double STATUS_WIDTH = 122;

// The colours that change with the state of a course.
struct Palette {
    Color name;
    Color status;
    Color price;
    /// The rewards and the description take the name's colour.
    bool plain = false;
};

Palette paletteOf(std::string_view style) {
    if (style == CourseDisplayObject::STYLE_COMPLETED)
        return {0x333333, 0x333333, 0x1A4910, true};
    if (style == CourseDisplayObject::STYLE_ENROLLED)
        return {0xFFFFFF, 0xCC3300, 0x00CC00};
    if (style == CourseDisplayObject::STYLE_BUSY)
        return {0x777777, 0x777777, 0x1A4910, true};
    // Whatever is not matched above, the empty style included, gets the colours of an open course.
    return {0xFFFFFF, 0xFFFFFF, 0x00CC00};
}

} // namespace

void CourseDisplayObject::construct() {
    Sprite::construct();
    loadSymbol("CourseDisplayObject");
    const Callback enroll = callback(this, &CourseDisplayObject::onEnroll);
    _btnEnroll = addChild(TabButton::make("BlueButton", ENROLL_BUTTON, "ENROLL", enroll), "btnEnroll");
    // Stays hidden until showState() gets the empty style.
    _btnEnroll->setVisible(false);
}

void CourseDisplayObject::init(const Value& course, bool busy, int index) {
    // Has to come first, since the texts and the choice of state below use the fields it fills.
    read(course);
    isBusy = busy;
    addRowBackground(*this, index, ROW_HEIGHT);
    showTexts();
    // The order settles overlaps. The course under way is itself a reason for `busy` to be true,
    // so it is tested before that flag: with a `timeComplete` of "3 days" it reads "3 days LEFT"
    // and not "BUSY".
    if (completed)
        showState("COMPLETED", STYLE_COMPLETED);
    else if (enrolled())
        showState(timeComplete + " LEFT", STYLE_ENROLLED);
    else if (busy)
        setBusy();
    else
        showState("", "");
}

// Replaces the state shown without looking at `completed` or enrolled(), so it is meant for open
// courses.
void CourseDisplayObject::setBusy() {
    isBusy = true;
    showState("BUSY", STYLE_BUSY);
}

void CourseDisplayObject::read(const Value& course) {
    const auto amount = [&](std::string_view key) { return amountOf(course[key]); };
    courseID = course["id"].toInt32();
    courseName = course["name"].toText();
    description = course["description"].toText();
    cost = amount("cost");
    time = course["time"].toInt32();
    timeComplete = course["time_complete"].toText();
    completed = course["completed"].looselyEquals(1);
    strength = amount("strength");
    speed = amount("speed");
    defense = amount("defense");
    iq = amount("iq");
    labor = amount("labor");
}

void CourseDisplayObject::showTexts() {
    setFittedText(child<TextField>("txtName"), courseName, 250, 21);
    setWrappedText(*child<TextField>("txtDescription"), description);
    showPrice(*child<TextField>("txtCost"), cost);
    setFittedText(child<TextField>("txtTime"), std::to_string(time), 66, 42);
    // Only exactly 1 gives the singular; 0 reads "days".
    child<TextField>("txtDays")->setText(time == 1 ? "day" : "days");
}

void CourseDisplayObject::showRewards() {
    showStatLine(*child<TextField>("txtReward"),
                 {{"STR: ", strength, 0xAC5557},
                  {"   SPD: ", speed, 0x5182BA},
                  {"   DEF: ", defense, 0x7F7F7F},
                  {"   IQ: ", iq, 0x40AF52},
                  {"   LBR: ", labor, 0xA37F47}},
                 430);
}

void CourseDisplayObject::showState(std::string_view status, std::string_view style) {
    const Palette palette = paletteOf(style);
    setFittedText(child<TextField>("txtStatus"), status, STATUS_WIDTH, 20);
    child<TextField>("txtStatus")->setTextColor(palette.status);
    child<TextField>("txtName")->setTextColor(palette.name);
    child<TextField>("txtCost")->setTextColor(palette.price);
    // Writes the line with a colour for each stat, so it runs before the plain styles paint over
    // it. In the other order a busy row would get its coloured stats back.
    showRewards();
    if (palette.plain)
        for (const char* field : {"txtReward", "txtDescription"})
            child<TextField>(field)->setTextColor(palette.name);

    // The dark colours of these two styles need something light behind them.
    child("diploma")->setVisible(style == STYLE_COMPLETED);
    child("priceTag")->setVisible(style == STYLE_BUSY);
    // The other three states all pass a style, so only an open course offers the button.
    _btnEnroll->setVisible(style.empty());
    setCacheAsBitmap(true);
}

} // namespace corvane
