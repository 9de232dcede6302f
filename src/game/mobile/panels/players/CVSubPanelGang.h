#pragma once

#include "game/mobile/panels/CVPanel.h"

namespace corvane {

/// The tab that holds the player's gang, their invitations and the list of all gangs.
class CVSubPanelGang : public CVPanel {
public:
    using CVPanel::CVPanel;

protected:
    void construct() override;
};

} // namespace corvane
