#pragma once

#include "game/block/data/PlanData.h"
#include "platform/display/Sprite.h"

namespace corvane {

class ImageLoader;
class RemoteImage;
class TapButton;

/// The plan being placed: what it brings and costs, the check that flips it and the button that builds it.
class DetailPlan : public Sprite {
public:
    static constexpr EventType<> EVENT_FLIP_UPDATED{"eventFlipUpdated"};
    static constexpr EventType<> EVENT_BEGIN_BUILD{"eventBeginBuild"};

    DetailPlan(Ref<ImageLoader> imageLoader, PlanData plan)
        : _imageLoader(std::move(imageLoader)), _data(std::move(plan)) {}

    const PlanData& data() const { return _data; }
    bool flipped() const { return _flipped; }
    void setFlipped(bool flipped);
    void loadImage(const std::string& url);
    /// The column of costs grows upward, and its label with it.
    double costLabelY() const { return _txtCostToBuild->y(); }

protected:
    void construct() override;

private:
    void writeTexts();
    void layOutCosts();
    void toggleFlip() { setFlipped(!_flipped); }
    void beginBuild() { dispatchEvent(EVENT_BEGIN_BUILD); }

    const Ref<ImageLoader> _imageLoader;
    const PlanData _data;
    Ref<DisplayObject> _txtCostToBuild;
    Ref<TapButton> _flipCheck;
    bool _flipped = false;
};

} // namespace corvane
