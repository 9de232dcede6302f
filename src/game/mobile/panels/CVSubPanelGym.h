#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "platform/display/Tween.h"

namespace corvane {

class SnackBar;
class SnackBarDisplayObject;
class TrainSlider;

/// Turns energy into one of four stats, and offers the player's snacks to get the energy back.
class CVSubPanelGym : public CVPanel {
public:
    using CVPanel::CVPanel;

    void updateUser(const Ref<UserObject>& record) override;
    void onShow(std::string_view savedHeader) override;
    void reload() override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void onHide() override;

protected:
    void construct() override;

private:
    void createStatTabs();
    void chooseStat(std::string_view stat) { _stat = stat; }
    void refreshStats();
    void requestItems();
    void train();
    void onTrained(const AMFLoaderEvent& reply);
    void flashHint();
    void followHintAlpha();
    void useItem(const SnackBarDisplayObject& item);
    void onItemUsed(const AMFLoaderEvent& reply);

    Ref<TabButtonManager> _trainingTabManager;
    /// Empty until a tab is tapped.
    std::string _stat;
    Ref<TrainSlider> _slider;
    Ref<Sprite> _selectAStat;
    Tween _hintTimeline;
    /// None while the gym is hidden.
    Ref<SnackBar> _snackBar;
};

} // namespace corvane
