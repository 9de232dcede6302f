#pragma once

#include "game/shared/CVViewConfirmation.h"

namespace corvane {

class ImageLoader;
struct BuildingData;
struct Cost;

/// A question that shows what an upgrade will take: its time and its costs.
class CVViewConfirmUpgrade : public CVViewConfirmation {
public:
    void setUpgradeData(const BuildingData& building);

    Ref<ImageLoader> imageLoader;

protected:
    void construct() override;

private:
    void showTime(double minutes);
    void showCosts(const std::vector<Cost>& costs);

    Ref<TextField> _txtCost;
    Ref<TextField> _txtTime;
    Ref<Sprite> _icon;
    Ref<Sprite> _holder;
};

} // namespace corvane
