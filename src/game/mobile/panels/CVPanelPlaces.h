#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/PanelNames.h"

namespace corvane {

/// The places of the city: travel, jail, hospital, the player's block and the surgeon.
class CVPanelPlaces : public CVPanel {
public:
    static constexpr std::string_view PANEL_NAME = panel_names::PLACES;

    using CVPanel::CVPanel;

protected:
    void construct() override;
};

} // namespace corvane
