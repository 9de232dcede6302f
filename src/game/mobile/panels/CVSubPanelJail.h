/*
 * Specialises the stay panel for inmates. Beyond the generic hooks it adds a bust action, which
 * starts from a row's event and ends with a reply that reloads the list.
 */
#pragma once

#include "game/mobile/panels/CVSubPanelStayGeneric.h"

namespace corvane {

/// The inmates, whom the player can try to bust out.
class CVSubPanelJail : public CVSubPanelStayGeneric {
public:
    using CVSubPanelStayGeneric::CVSubPanelStayGeneric;

    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    void construct() override;
    Notice notice() const override;
    Ref<StayDisplayObject> createRow() override;
    void requestPage(int page) override;

private:
    void requestInmates();
    void bust(const Event& event);
    void onBusted(const AMFLoaderEvent& reply);
};

} // namespace corvane
