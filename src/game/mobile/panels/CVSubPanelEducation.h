#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/RowList.h"

namespace corvane {

class CourseDisplayObject;

/// The courses, cheapest first, of which the player takes one at a time.
class CVSubPanelEducation : public CVPanel {
public:
    using CVPanel::CVPanel;

    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void onHide() override;

protected:
    void construct() override;

private:
    void showCourses(const Value::List& courses);
    void enroll(int courseID, const std::string& courseName);

    RowList<CourseDisplayObject> _courses;
};

} // namespace corvane
