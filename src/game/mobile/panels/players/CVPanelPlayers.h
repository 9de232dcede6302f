#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/PanelNames.h"

namespace corvane {

/// The other people in the game: lists of players, and gangs.
class CVPanelPlayers : public CVPanel {
public:
    static constexpr std::string_view PANEL_NAME = panel_names::PLAYERS;

    using CVPanel::CVPanel;

protected:
    void construct() override;
};

} // namespace corvane
