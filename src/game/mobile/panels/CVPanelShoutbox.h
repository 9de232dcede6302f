#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/PanelNames.h"

namespace corvane {

/// The chat: GENERAL for everyone, and GANG for the player's gang.
class CVPanelShoutbox : public CVPanel {
public:
    static constexpr std::string_view PANEL_NAME = panel_names::SHOUTBOX;

    using CVPanel::CVPanel;

protected:
    void construct() override;
};

} // namespace corvane
