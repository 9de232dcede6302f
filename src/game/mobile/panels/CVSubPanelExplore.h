#pragma once

#include "game/mobile/panels/CVPanel.h"

namespace corvane {

class TrainSlider;

/// Scavenging: the player spends some turns at once, and reads what came of each in a box that scrolls by itself.
class CVSubPanelExplore : public CVPanel {
public:
    using CVPanel::CVPanel;

    void updateUser(const Ref<UserObject>& record) override;
    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void resetMainScrollPanel(bool animatePanel) override;
    void onHide() override;

protected:
    void construct() override;

private:
    void scavenge();
    void showResults(const Value::List& results);
    Ref<Sprite> stackResults(const Value::List& results) const;
    void removeResults();

    Ref<TrainSlider> _slider;
    Ref<SwipePaneScroll> _resultsPane;
    Ref<Sprite> _noResults;
};

} // namespace corvane
