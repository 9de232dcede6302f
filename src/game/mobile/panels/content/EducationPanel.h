#pragma once

#include "game/mobile/panels/content/CorvaneContentPanel.h"

namespace corvane {

class CourseDisplayObject;

/// The list of courses as a stand-alone screen. It loads them at every showing.
class EducationPanel : public CorvaneContentPanel {
public:
    void init(const Ref<CorvaneApp>& app) override;
    void onShow() override;

protected:
    std::string className() const override;
    void onAMFData(const AMFLoaderEvent& reply) override;

private:
    void onEnrolled(const AMFLoaderEvent& reply);
    void showCourses(const Value& courses);
    void checkEnrolment();
    void enroll(int courseID, const std::string& courseName);

    Ref<SwipePaneScroll> _swipePane;
    std::vector<Ref<CourseDisplayObject>> _courses;
};

} // namespace corvane
