#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class TabButton;

/// One course: completed, under way, blocked by the one that is, or open for enrolment.
class CourseDisplayObject : public Sprite {
public:
    static constexpr EventType<> EVENT_COURSE_ENROLLED{"course_enrolled"};

    static constexpr std::string_view STYLE_COMPLETED = "styleCompleted";
    static constexpr std::string_view STYLE_ENROLLED = "styleEnrolled";
    static constexpr std::string_view STYLE_BUSY = "styleBusy";

    /// `busy` says that some course is under way.
    void init(const Value& course, bool busy = false, int index = 0);
    void setBusy();

    bool enrolled() const { return !timeComplete.empty(); }

    int courseID = 0;
    std::string courseName;
    std::string description;
    double cost = 0;
    int time = 0; ///< In days.
    /// The time still to go, in the server's words; empty unless the course is under way.
    std::string timeComplete;
    bool completed = false;
    bool isBusy = false;

    // The rewards.
    double strength = 0;
    double speed = 0;
    double defense = 0;
    double iq = 0;
    double labor = 0;

protected:
    void construct() override;

private:
    void read(const Value& course);
    void showTexts();
    void showRewards();
    /// The empty style is that of an open course.
    void showState(std::string_view status, std::string_view style);
    void onEnroll() { dispatchEvent(EVENT_COURSE_ENROLLED); }

    Ref<TabButton> _btnEnroll;
};

} // namespace corvane
