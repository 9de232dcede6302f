#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/RowList.h"

namespace corvane {

class CityDisplayObject;

/// The cities, lowest level first. The rows follow the user record, so a journey needs no new list.
class CVSubPanelCities : public CVPanel {
public:
    using CVPanel::CVPanel;

    void updateUser(const Ref<UserObject>& record) override;
    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void onHide() override;

protected:
    void construct() override;

private:
    void showCities(const Value& cities);
    void travel(int cityID, const std::string& cityName);

    RowList<CityDisplayObject> _cities;
};

} // namespace corvane
