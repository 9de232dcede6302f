#pragma once

#include "game/mobile/panels/CVPanel.h"

namespace corvane {

/// The player's job, and the careers on offer.
class CVSubPanelJobs : public CVPanel {
public:
    using CVPanel::CVPanel;

protected:
    void construct() override;
};

} // namespace corvane
