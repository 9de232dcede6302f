#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/PanelNames.h"

namespace corvane {

class Artwork;

/// The home panel: one picture whose three tiles lead into the Actions panel.
class CVPanelLandingPage : public CVPanel {
public:
    static constexpr std::string_view PANEL_NAME = panel_names::LANDING_PAGE;

    using CVPanel::CVPanel;

    void onShow(std::string_view savedHeader = {}) override;

protected:
    void construct() override;

    // Short cuts for which the picture has no tile.
    void btnMailClicked() { setActivePanelByName(panel_names::CONVERSATIONS); }
    void btnMarketClicked() { setActivePanelByName(panel_names::SHOP); }
    void btnShoutboxClicked() { setActivePanelByName(panel_names::SHOUTBOX); }

private:
    void createButtons();
    void openAction(std::string_view subPanelName);

    Ref<Artwork> _bg;
    Ref<Sprite> _tiles;
};

} // namespace corvane
