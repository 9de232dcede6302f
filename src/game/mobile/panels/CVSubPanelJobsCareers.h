/*
 * Declares a panel of careers to apply for, which reloads after a successful application and holds
 * its rows only while it is shown.
 */
#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/RowList.h"

namespace corvane {

class CareerDisplayObject;

/// The careers, lowest pay first.
class CVSubPanelJobsCareers : public CVPanel {
public:
    using CVPanel::CVPanel;

    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void onHide() override;

protected:
    void construct() override;

private:
    void loadCareers();
    void showCareers(const Value& careers);
    void takeJob(int careerID);
    void onHired(const std::string& message);

    // Refilled by showCareers() and emptied by onHide().
    RowList<CareerDisplayObject> _careers;
};

} // namespace corvane
