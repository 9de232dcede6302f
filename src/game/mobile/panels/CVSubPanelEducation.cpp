/*
 * Lists the courses by cost and enrols the player in the one chosen. The replies to getCourses and
 * takeCourse both carry a course list, so both end in showCourses(), which rebuilds the rows.
 * Because of that an enrolment needs no second request to show its effect.
 */
#include "game/mobile/panels/CVSubPanelEducation.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/views/me/CourseDisplayObject.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr double SPACE_ABOVE = 20;
constexpr double SPACE_BELOW = 40;
constexpr double ROW_OVERLAP = 5;

// A course counts as under way as soon as it has any completion time at all; the time itself is
// not compared with the clock.
bool isUnderWay(const Value& course) {
    return !course["time_complete"].toText().empty();
}

} // namespace

void CVSubPanelEducation::construct() {
    CVPanel::construct();
    panelName = "EDUCATION";
    addChild(_courses.holder, "coursesHolder");
}

void CVSubPanelEducation::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    callWithLoading("Reviewing transcripts...", "Mobile.getCourses", sessionID());
}

void CVSubPanelEducation::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    const bool isEnrolment = reply.methodCalled == "takeCourse";
    // Replies to other methods leave at the first test, before showRefusal() is called for them. A
    // refused enrolment also returns here, so the rows on screen are kept.
    if ((!isEnrolment && reply.methodCalled != "getCourses") || showRefusal(reply, Judge::SuccessFirst))
        return;
    if (isEnrolment)
        showMessage(reply.params["msg"].toText());
    showCourses(sortedByNumber(reply.params["courses"], "cost"));
}

void CVSubPanelEducation::onHide() {
    CVPanel::onHide();
    _courses.clear();
}

void CVSubPanelEducation::showCourses(const Value::List& courses) {
    _courses.clear();
    lastY = SPACE_ABOVE;
    // Settled before the first row is made, because one course under way affects every row. If
    // only the third of three is being taken, the first two must still be told.
    const bool busy = std::ranges::any_of(courses, isUnderWay);
    for (int index = 0; const Value& course : courses) {
        const auto row = _courses.add();
        row->init(course, busy, index++);
        row->addEventListener(CourseDisplayObject::EVENT_COURSE_ENROLLED,
                              callback(this, &CVSubPanelEducation::enroll, row->courseID, row->courseName));
        placeRow(*row, ROW_OVERLAP);
    }
    updatePanelHeight(lastY + SPACE_BELOW);
}

void CVSubPanelEducation::enroll(int courseID, const std::string& courseName) {
    callWithLoading("Enrolling in " + courseName + "...", "Mobile.takeCourse", sessionID(), courseID);
}

} // namespace corvane
