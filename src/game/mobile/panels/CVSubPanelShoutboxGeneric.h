#pragma once

#include "game/mobile/panels/FeedPanel.h"
#include "platform/events/Timer.h"

namespace corvane {

/// A box of shouts, which reloads by itself while it is shown.
class CVSubPanelShoutboxGeneric : public FeedPanel {
public:
    using FeedPanel::FeedPanel;

    void onShow(std::string_view savedHeader) override;
    void onHide() override;
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    static constexpr double REFRESH_DELAY = 30'000;

    virtual int gangID() const = 0;
    virtual std::string_view title() const = 0;

    /// What showing the box does.
    virtual void open();
    /// With `showLoadingScreen`, the player's call under the overlay `loadingText`; without, the box's own call, as on
    /// the timer.
    virtual void updateShouts(bool showLoadingScreen = false, std::string_view loadingText = "Loading chat...");
    virtual void populateShouts(const Value& list);

    Timer shoutTimer{REFRESH_DELAY};

private:
    void showTitle();
    void addShout(const Value& shout);
    void onShoutTimer();
    void onShoutSent(const AMFLoaderEvent& outcome);
    /// Asks for the shout form.
    void reply(const std::string& message, const std::string& error);
};

} // namespace corvane
