#pragma once

#include "game/mobile/panels/CVPanel.h"

namespace corvane {

class TextField;

/// The BLOCK tab: it asks whether the player's block is open, and then offers the way there.
class CVSubPanelBlock : public CVPanel {
public:
    static constexpr std::string_view TAB_NAME = "BLOCK";

    using CVPanel::CVPanel;

    void onShow(std::string_view savedHeader = {}) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    void construct() override;

private:
    void createButton();
    void showStatus(const std::optional<std::string>& error);
    void onEditClicked();

    Ref<Sprite> _block;
    Ref<TextField> _txtStatus;
    Ref<TabButton> _btnEdit;
    bool _initialLoading = false;
};

} // namespace corvane
