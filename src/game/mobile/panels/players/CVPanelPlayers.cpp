/*
 * Builds the players panel from two sub-panels, users first and gangs second, once the base has
 * constructed itself.
 */
#include "game/mobile/panels/players/CVPanelPlayers.h"

#include "game/mobile/panels/players/CVSubPanelGang.h"
#include "game/mobile/panels/players/CVSubPanelUsers.h"

namespace corvane {

void CVPanelPlayers::construct() {
    CVPanel::construct();
    setSubPanels({
        createSubPanel<CVSubPanelUsers>(),
        createSubPanel<CVSubPanelGang>(),
    });
}

} // namespace corvane
