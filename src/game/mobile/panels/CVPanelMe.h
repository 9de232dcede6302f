#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/PanelNames.h"

namespace corvane {

/// The player's own money, goods and career.
class CVPanelMe : public CVPanel {
public:
    static constexpr std::string_view PANEL_NAME = panel_names::ME;

    using CVPanel::CVPanel;

protected:
    void construct() override;
};

} // namespace corvane
