/*
 * Shows the player's employment in a box above the jobs of their career. The career number in the
 * user record decides the state: 0 gives the unemployed notice without a server call, while
 * another value requests the jobs and names the player's own once the rows arrive. Promotion and
 * quitting send a call, and a successful reply goes back through loadJobs(). The box stays hidden
 * after showing the panel until one of these states is ready.
 */
#include "game/mobile/panels/CVSubPanelJobsJob.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/me/JobDisplayObject.h"
#include "game/shared/Texts.h"
#include "game/shared/WrappedText.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

// The buttons are children of _jobTitle, so they scale and hide along with it.
constexpr Rect PROMOTE_BUTTON{34, 92, 200, 45};
constexpr Rect QUIT_BUTTON{243, 92, 200, 45};
constexpr double SPACE_BELOW_TITLE = 10;
constexpr double SPACE_BELOW = 20;

/// The text's room above the buttons, and without them.
constexpr double EMPLOYED_TEXT_HEIGHT = 66;
constexpr double UNEMPLOYED_TEXT_HEIGHT = 110;
constexpr double TITLE_SIZE = 22;
constexpr Color EMPLOYED_COLOR = 0xDDDDDD;
constexpr Color UNEMPLOYED_COLOR = 0x777777;

constexpr std::string_view PROMOTING = "Stepping on up...";
constexpr std::string_view QUITTING = "Screw that place...";

std::string employmentText(const JobDisplayObject& job) {
    // Position 0 means that the first letter is a vowel, so Actor gives "an Actor" and Nurse gives
    // "a Nurse". An empty name finds no match and gets "a".
    const bool startsWithVowel = job.jobName.find_first_of("aeiouAEIOU") == 0;
    return std::string("You are currently ") + (startsWithVowel ? "an " : "a ") + job.jobName + ". You receive " +
           cashText(job.salary) + " each day at 5pm!";
}

} // namespace

void CVSubPanelJobsJob::construct() {
    CVPanel::construct();
    panelName = "YOUR JOB";
    _jobTitle = addChild(createWithSymbol("JobTitle"), "jobTitle");
    _jobTitle->setScale(appScale);
    // Both buttons share ask(), with the method and loading text bound here. The replies come back
    // to amfUpdate() under the names promoteJob and quitJob.
    const Callback promote = callback(this, &CVSubPanelJobsJob::ask, "Mobile.promoteJob", PROMOTING);
    const Callback quit = callback(this, &CVSubPanelJobsJob::ask, "Mobile.quitJob", QUITTING);
    _btnPromote =
        _jobTitle->addChild(TabButton::make("BlueButton", PROMOTE_BUTTON, "ASK FOR PROMOTION", promote), "btnPromote");
    _btnQuit = _jobTitle->addChild(TabButton::make("RedButton", QUIT_BUTTON, "QUIT THIS JOB", quit), "btnQuit");
    addChild(_jobs.holder, "jobHolder");
}

void CVSubPanelJobsJob::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    _jobTitle->setVisible(false);
    loadJobs();
}

void CVSubPanelJobsJob::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    if (reply.methodCalled == "getJobs" && !showRefusal(reply))
        showJobs(reply.params["jobs"]);
    else if (reply.methodCalled == "promoteJob" && !showRefusal(reply))
        loadJobs(PROMOTING);
    else if (reply.methodCalled == "quitJob" && !showRefusal(reply))
        loadJobs(QUITTING);
    // Runs after every reply, since loadJobs() and showJobs() may have moved lastY.
    updatePanelHeight(lastY + SPACE_BELOW);
}

void CVSubPanelJobsJob::onHide() {
    CVPanel::onHide();
    removeJobs();
}

void CVSubPanelJobsJob::loadJobs(std::string_view loadingText) {
    removeJobs();
    // After a promotion or a resignation this reads the user record again, so the result depends
    // on what that record holds by then.
    const int career = toInt32(user->career);
    // Must come before setTitle(), which picks the text's height by whether the quit button is
    // visible: 66 with the buttons, 110 without.
    showButtons(career != 0);
    if (career != 0) {
        // The title stays blank until showJobs() finds the row whose jobID is the player's job.
        setTitle("", EMPLOYED_COLOR);
        callWithLoading(loadingText, "Mobile.getJobs", career);
    } else {
        setTitle("\nYOU ARE CURRENTLY\nUNEMPLOYED!", UNEMPLOYED_COLOR);
        _jobTitle->setVisible(true);
    }
}

void CVSubPanelJobsJob::showJobs(const Value& jobs) {
    // Clearing again keeps a second getJobs reply from adding its rows to those of the first.
    removeJobs();
    for (int index = 0; const Value& job : sortedByNumber(jobs, "pay")) {
        const auto row = _jobs.add();
        row->init(*user, job, index++);
        placeRow(*row);
        if (row->jobID == user->job)
            setTitle(employmentText(*row), EMPLOYED_COLOR);
    }
    _jobTitle->setVisible(true);
}

void CVSubPanelJobsJob::removeJobs() {
    _jobs.clear();
    // Rows start below the box: if its bottom edge is at 150, lastY becomes 160.
    lastY = _jobTitle->bounds().bottom() + SPACE_BELOW_TITLE;
}

void CVSubPanelJobsJob::setTitle(std::string_view text, Color color) {
    const auto txtDescription = _jobTitle->child<TextField>("txtDescription");
    txtDescription->setText(text);
    txtDescription->setTextColor(color);
    // The text is fitted again on each change, because both its length and the room for it vary.
    fitWrappedText(*txtDescription, _btnQuit->visible() ? EMPLOYED_TEXT_HEIGHT : UNEMPLOYED_TEXT_HEIGHT, TITLE_SIZE);
}

void CVSubPanelJobsJob::showButtons(bool shown) {
    _btnPromote->setVisible(shown);
    _btnQuit->setVisible(shown);
}

void CVSubPanelJobsJob::ask(std::string_view method, std::string_view loadingText) {
    callWithLoading(loadingText, method, sessionID());
}

} // namespace corvane
