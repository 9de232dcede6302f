#pragma once

#include "game/mobile/panels/content/CorvaneContentPanel.h"

namespace corvane {

class CityDisplayObject;

/// The list of cities as a stand-alone screen. It loads them once.
class TravelPanel : public CorvaneContentPanel {
public:
    void init(const Ref<CorvaneApp>& app) override;
    void onShow() override;

protected:
    std::string className() const override;
    void onAMFData(const AMFLoaderEvent& reply) override;
    void userUpdated() override;

private:
    void showCities(const Value& cities);
    void travel(int cityID, const std::string& cityName);

    Ref<SwipePaneScroll> _swipePane;
    std::vector<Ref<CityDisplayObject>> _cities;
};

} // namespace corvane
