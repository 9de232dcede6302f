/*
 * Names the tab USERS and fills it with the friends, enemies, blocked and online lists, then the
 * search, in the order in which they are passed.
 */
#include "game/mobile/panels/players/CVSubPanelUsers.h"

#include "game/mobile/panels/players/CVSubPanelUsersSearch.h"
#include "game/mobile/panels/players/PlayerLists.h"

namespace corvane {

void CVSubPanelUsers::construct() {
    CVPanel::construct();
    panelName = "USERS";
    setSubPanels({
        createSubPanel<CVSubPanelUsersFriends>(),
        createSubPanel<CVSubPanelUsersEnemies>(),
        createSubPanel<CVSubPanelUsersBlocked>(),
        createSubPanel<CVSubPanelUsersOnline>(),
        createSubPanel<CVSubPanelUsersSearch>(),
    });
}

} // namespace corvane
