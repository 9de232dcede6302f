/*
 * Lists the courses by rising cost and enrols the player in one. onShow() asks for the list each
 * time, and both the list reply and a successful enrolment end in showCourses(), which builds all
 * rows anew. checkEnrolment() then looks at the finished list, because one course under way
 * affects the other rows.
 */
#include "game/mobile/panels/content/EducationPanel.h"

#include "framework/components/swipepane/SwipePaneScroll.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/views/me/CourseDisplayObject.h"
#include "game/shared/Replies.h"

#include <algorithm>

namespace corvane {

std::string EducationPanel::className() const {
    return CVPanel::keyOf("EducationPanel");
}

void EducationPanel::init(const Ref<CorvaneApp>& app) {
    CorvaneContentPanel::init(app);
    _swipePane = addScrollPane(panelHeight);
}

void EducationPanel::onShow() {
    CorvaneContentPanel::onShow();
    callWithLoading("Reviewing transcripts...", "Mobile.getCourses", user->sessionID);
}

void EducationPanel::onAMFData(const AMFLoaderEvent& reply) {
    if (reply.methodCalled == "takeCourse") {
        onEnrolled(reply);
    } else if (reply.methodCalled == "getCourses") {
        if (!reply.success)
            showMessage(reply.errorString);
        showCourses(reply.params["courses"]);
    }
}

void EducationPanel::onEnrolled(const AMFLoaderEvent& reply) {
    // On an error only the message appears, and the rows stay as they were.
    if (const auto error = firstErrorOf(reply))
        return showMessage(*error, CorvaneErrorEvent::MESSAGE_COLOR_ERROR);
    showOutcome(reply);
    // The enrolment reply brings the courses with it, so no second getCourses call is needed.
    showCourses(reply.params["courses"]);
}

void EducationPanel::showCourses(const Value& courses) {
    _swipePane->removeAllClips();
    _courses.clear();
    for (const Value& course : sortedByNumber(courses, "cost")) {
        const auto row = _courses.emplace_back(create<CourseDisplayObject>());
        // Must precede the listener, which copies the row's course ID and name into its callback.
        row->init(course);
        row->addEventListener(CourseDisplayObject::EVENT_COURSE_ENROLLED,
                              callback(this, &EducationPanel::enroll, row->courseID, row->courseName));
        _swipePane->addClip(row);
    }
    checkEnrolment();
}

void EducationPanel::checkEnrolment() {
    // A course is under way when it is enrolled but not completed; a finished one does not count.
    // With one under way, one finished and one untouched, only the untouched row is set busy. With
    // none under way, no row is.
    if (std::ranges::none_of(_courses, [](const auto& row) { return row->enrolled() && !row->completed; }))
        return;
    for (const auto& row : _courses)
        if (!row->enrolled() && !row->completed)
            row->setBusy();
}

void EducationPanel::enroll(int courseID, const std::string& courseName) {
    callWithLoading("Enrolling in " + courseName + "...", "Mobile.takeCourse", user->sessionID, courseID);
}

} // namespace corvane
