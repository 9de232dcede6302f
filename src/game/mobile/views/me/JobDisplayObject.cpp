/*
 * Fills one row of a job list. After construct has loaded the art, init copies the job record into
 * the public fields, puts a background behind the row and writes name, pay and requirements into
 * the symbol's text fields. The user is read only during init, so a later change in stats or job
 * does not recolour the row by itself.
 */
#include "game/mobile/views/me/JobDisplayObject.h"

#include "game/mobile/data/Amounts.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/RowBackground.h"
#include "game/mobile/views/me/StatLine.h"
#include "game/shared/FittedText.h"

namespace corvane {
namespace {

constexpr double ROW_HEIGHT = 102;
constexpr Color OWN_JOB_COLOR = 0x44C229;
constexpr Color OTHER_JOB_COLOR = 0xFFFFFF;
constexpr Color MET_COLOR = 0xBBBBBB;
constexpr Color UNMET_COLOR = 0xAC5557;

// With 100 required, a stat of 40 gives UNMET_COLOR and one of 150 gives MET_COLOR.
StatPiece requirement(std::string_view label, double required, double stat) {
    return {label, required, stat > required ? MET_COLOR : UNMET_COLOR};
}

} // namespace

void JobDisplayObject::construct() {
    Sprite::construct();
    loadSymbol("JobDisplayObject");
    setCacheAsBitmap(true);
}

void JobDisplayObject::init(const UserObject& user, const Value& job, int index) {
    jobID = job["id"].toInt32();
    jobName = job["name"].toText();
    salary = amountOf(job["pay"]);
    strength = amountOf(job["strength_required"]);
    iq = amountOf(job["iq_required"]);
    labor = amountOf(job["labor_required"]);

    addRowBackground(*this, index, ROW_HEIGHT);
    const auto txtName = child<TextField>("txtName");
    setFittedText(txtName, jobName, 250, 21);
    txtName->setTextColor(jobID == user.job ? OWN_JOB_COLOR : OTHER_JOB_COLOR);
    showPrice(*child<TextField>("txtSalary"), salary);
    showRequirements(user);
}

// Reads strength, iq and labor from the fields, so init must assign them first. A requirement of 0
// is left out by showStatLine.
void JobDisplayObject::showRequirements(const UserObject& user) {
    showStatLine(*child<TextField>("txtRequirements"),
                 {requirement("STR: ", strength, user.strength), requirement("     IQ: ", iq, user.iq),
                  requirement("     LBR: ", labor, user.labor)},
                 210);
}

} // namespace corvane
