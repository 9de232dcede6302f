#pragma once

#include "game/mobile/panels/CVPanel.h"

namespace corvane {

/// The tab that holds the lists of players and the search.
class CVSubPanelUsers : public CVPanel {
public:
    using CVPanel::CVPanel;

protected:
    void construct() override;
};

} // namespace corvane
