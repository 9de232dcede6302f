/*
 * Declares the shop's container panel, which adds just its name and its list of stores to CVPanel.
 */
#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/PanelNames.h"

namespace corvane {

/// The four stores.
class CVPanelShop : public CVPanel {
public:
    static constexpr std::string_view PANEL_NAME = panel_names::SHOP;

    using CVPanel::CVPanel;

protected:
    void construct() override;
};

} // namespace corvane
