/*
 * Builds the jobs panel from two sub-panels, the player's own job first and then the careers.
 */
#include "game/mobile/panels/CVSubPanelJobs.h"

#include "game/mobile/panels/CVSubPanelJobsCareers.h"
#include "game/mobile/panels/CVSubPanelJobsJob.h"

namespace corvane {

void CVSubPanelJobs::construct() {
    CVPanel::construct();
    panelName = "JOBS";
    setSubPanels({createSubPanel<CVSubPanelJobsJob>(), createSubPanel<CVSubPanelJobsCareers>()});
}

} // namespace corvane
