/*
 * Notes what a CVPanel goes through, so that a test can read it afterwards from counters and
 * lists. Showing, hiding and replies run the base class first and are noted after it, while page
 * requests are noted and go no further. Children are held from construction until construct()
 * hands them on as sub-panels.
 */
#pragma once

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/panels/CVPanel.h"

#include <functional>

namespace corvane {

/// A panel that a test drives by hand, and that notes what happens to it.
class ProbePanel : public CVPanel {
public:
    ProbePanel(std::string key, int depth, Panels children = {})
        : CVPanel({1, "android_phone", 480, 800}, depth), _children(std::move(children)) {
        panelName = std::move(key);
        setName(panelName);
    }

    using CVPanel::addPageButtons, CVPanel::lastY, CVPanel::noListings, CVPanel::showNoListings;
    using CVPanel::callWithLoading, CVPanel::makeAPICall, CVPanel::makeOwnCall, CVPanel::showRefusal, CVPanel::Judge;
    using CVPanel::hideHeader, CVPanel::showHeader, CVPanel::setActiveSubPanelByName, CVPanel::updatePanelHeight;
    using CVPanel::removeHeaderButtons, CVPanel::setHeaderButtons;
    using CVPanel::showConfirmation, CVPanel::showError, CVPanel::showPlayerProfile;

    void onShow(std::string_view savedHeader = {}) override {
        CVPanel::onShow(savedHeader);
        // Counted before the callback runs, so whenShown already sees the current show in the
        // number.
        ++shows;
        if (whenShown)
            whenShown(*this);
    }

    void onHide() override {
        CVPanel::onHide();
        ++hides;
    }

    void amfUpdate(const AMFLoaderEvent& reply) override {
        CVPanel::amfUpdate(reply);
        replies.push_back(reply.params["tag"].toText());
    }

    // The base class is not called, so asking for a page changes nothing but this list.
    void gotoPage(int page) override { pagesAsked.push_back(page); }

    std::function<void(ProbePanel&)> whenShown;
    int shows = 0;
    int hides = 0;
    /// The "tag" of each reply.
    std::vector<std::string> replies;
    std::vector<int> pagesAsked;

protected:
    void construct() override {
        CVPanel::construct();
        // Gives the list away, so _children must not be read after this.
        setSubPanels(std::move(_children));
    }

private:
    Panels _children;
};

/// Two tabs, the second of which has two of its own.
struct ProbeTree {
    // Members are initialised in the order of declaration, so each panel must stand above the one
    // that takes it as a child.
    Ref<ProbePanel> bank = create<ProbePanel>("BANK", 1);
    Ref<ProbePanel> job = create<ProbePanel>("YOUR JOB", 2);
    Ref<ProbePanel> career = create<ProbePanel>("CAREER", 2);
    Ref<ProbePanel> jobs = create<ProbePanel>("JOBS", 1, CVPanel::Panels{job, career});
    Ref<ProbePanel> top = create<ProbePanel>("Probe", 0, CVPanel::Panels{bank, jobs});
};

} // namespace corvane
