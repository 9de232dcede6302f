#pragma once

#include "game/mobile/panels/CVPanel.h"

namespace corvane {

class RemoteImage;

/// The SURGEON tab: the player's portrait, and the way into the avatar editor.
class CVSubPanelSurgeon : public CVPanel {
public:
    static constexpr std::string_view TAB_NAME = "SURGEON";

    using CVPanel::CVPanel;

    void onShow(std::string_view savedHeader = {}) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;

    Ref<TabButton> btnEdit;
    /// What the editor is filled with; undefined until a load has succeeded.
    Value surgeonData;

protected:
    void construct() override;

private:
    void onEditClicked();

    Ref<RemoteImage> _portrait;
};

} // namespace corvane
