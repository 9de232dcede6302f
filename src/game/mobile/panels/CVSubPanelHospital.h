/*
 * Adapts the generic stay panel to hospital patients by overriding its hooks for request, reply,
 * row and notice; it adds no state of its own.
 */
#pragma once

#include "game/mobile/panels/CVSubPanelStayGeneric.h"

namespace corvane {

/// The patients, page by page.
class CVSubPanelHospital : public CVSubPanelStayGeneric {
public:
    using CVSubPanelStayGeneric::CVSubPanelStayGeneric;

    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    void construct() override;
    Notice notice() const override;
    Ref<StayDisplayObject> createRow() override;
    void requestPage(int page) override;
};

} // namespace corvane
