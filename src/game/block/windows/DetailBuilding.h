#pragma once

#include "game/block/events/BuildingEvent.h"
#include "platform/display/Sprite.h"

namespace corvane {

class ImageLoader;
class TapButton;
class TextField;

/// One building: its works or its output, and the buttons that ask to upgrade, demolish or cancel it.
/// Nothing here ticks. It is as current as the last reply.
class DetailBuilding : public Sprite {
public:
    DetailBuilding(Ref<ImageLoader> imageLoader, Ref<BuildingDisplay> building)
        : _imageLoader(std::move(imageLoader)), _building(std::move(building)) {}

    /// It outlives the map's hold on it, so that the map can still tell which building has gone.
    const Ref<BuildingDisplay>& building() const { return _building; }
    /// Shows the record that the display holds now. None leaves everything as it is.
    void setBuilding(Ref<BuildingDisplay> building);
    const BuildingData& data() const { return _data; }
    void loadImage(const std::string& url);

protected:
    void construct() override;

private:
    Ref<TapButton> initButton(std::string_view name, EventType<BuildingEvent> request);
    void raise(EventType<BuildingEvent> request);
    void showWorks(double timeLeft);
    void showOutput();
    void setTextColor(Color color);
    void updateButtons(bool underConstruction);
    void fitTexts();

    const Ref<ImageLoader> _imageLoader;
    Ref<BuildingDisplay> _building;
    BuildingData _data;
    Ref<TextField> _txtName;
    Ref<TextField> _txtLevel;
    Ref<TextField> _txtNext;
    Ref<TextField> _txtDescription;
    Ref<TapButton> _btnUpgrade;
    Ref<TapButton> _btnDestroy;
    Ref<TapButton> _btnCancelBuild;
};

} // namespace corvane
