/*
 * Names the tab GANGS and fills it with three sub-panels in this order: the player's own gang, the
 * pending invites and applications, then the listings.
 */
#include "game/mobile/panels/players/CVSubPanelGang.h"

#include "game/mobile/panels/players/CVSubPanelGangListings.h"
#include "game/mobile/panels/players/CVSubPanelGangManage.h"
#include "game/mobile/panels/players/CVSubPanelGangMyGang.h"

namespace corvane {

void CVSubPanelGang::construct() {
    CVPanel::construct();
    panelName = "GANGS";
    setSubPanels({
        createSubPanel<CVSubPanelGangMyGang>(),
        createSubPanel<CVSubPanelGangManage>(),
        createSubPanel<CVSubPanelGangListings>(),
    });
}

} // namespace corvane
