#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/PanelNames.h"

namespace corvane {

/// What the player does again and again: scavenging, crimes and the gym.
class CVPanelActions : public CVPanel {
public:
    static constexpr std::string_view PANEL_NAME = panel_names::ACTIONS;

    using CVPanel::CVPanel;

protected:
    void construct() override;
};

} // namespace corvane
