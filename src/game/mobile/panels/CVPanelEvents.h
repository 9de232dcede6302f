#pragma once

#include "game/mobile/panels/FeedPanel.h"
#include "game/mobile/panels/PanelNames.h"

namespace corvane {

/// The notices that the server keeps for the player, a page at a time.
class CVPanelEvents : public FeedPanel {
public:
    static constexpr std::string_view PANEL_NAME = panel_names::EVENTS;

    using FeedPanel::FeedPanel;

    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    void gotoPage(int page) override { getEvents(page); }

private:
    void getEvents(int page, std::string_view loadingString = "Loading events...");
    void populateEvents(const Value& list);
    void addEvent(const Value& event);
    void deleteEvent(int eventID);
    void deleteAllEvents();

    Paging _pages;
};

} // namespace corvane
