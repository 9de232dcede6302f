#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/RowList.h"

namespace corvane {

class JobDisplayObject;

/// The ladder of the player's career, below a box that names their job and lets them ask for a better one or quit.
class CVSubPanelJobsJob : public CVPanel {
public:
    using CVPanel::CVPanel;

    void onShow(std::string_view savedHeader) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void onHide() override;

protected:
    void construct() override;

private:
    void loadJobs(std::string_view loadingText = "Loading job...");
    void showJobs(const Value& jobs);
    void removeJobs();
    void setTitle(std::string_view text, Color color);
    void showButtons(bool shown);
    void ask(std::string_view method, std::string_view loadingText);

    Ref<Sprite> _jobTitle;
    Ref<TabButton> _btnPromote;
    Ref<TabButton> _btnQuit;
    RowList<JobDisplayObject> _jobs;
};

} // namespace corvane
