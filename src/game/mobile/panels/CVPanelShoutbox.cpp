/*
 * Builds the chat panel from two tabs, general first and gang second, and registers SHOW_COMPOSE
 * with relay() instead of handling it here.
 */
#include "game/mobile/panels/CVPanelShoutbox.h"

#include "game/mobile/events/CorvaneShoutEvent.h"
#include "game/mobile/panels/CVSubPanelShoutboxGang.h"
#include "game/mobile/panels/CVSubPanelShoutboxGeneral.h"

namespace corvane {

void CVPanelShoutbox::construct() {
    CVPanel::construct();
    setSubPanels({createSubPanel<CVSubPanelShoutboxGeneral>(), createSubPanel<CVSubPanelShoutboxGang>()});
    relay(CorvaneShoutEvent::SHOW_COMPOSE);
}

} // namespace corvane
