// The one file that knows every top-level panel's class.

#include "game/mobile/panels/PanelTable.h"

#include "game/mobile/panels/CVPanelActions.h"
#include "game/mobile/panels/CVPanelConversations.h"
#include "game/mobile/panels/CVPanelEvents.h"
#include "game/mobile/panels/CVPanelLandingPage.h"
#include "game/mobile/panels/CVPanelMe.h"
#include "game/mobile/panels/CVPanelPlaces.h"
#include "game/mobile/panels/CVPanelShoutbox.h"
#include "game/mobile/panels/players/CVPanelPlayers.h"
#include "game/mobile/panels/shop/CVPanelShop.h"

namespace corvane {

namespace {

// A plain function pointer, so that the table can be a compile-time constant and no panel is built
// before it is asked for.
struct Entry {
    std::string_view name;
    Ref<CVPanel> (*build)(const AppInfo&);
};

// A panel class needs a PANEL_NAME and a constructor that takes the AppInfo alone. The lambda
// captures nothing, which is what lets it convert to the function pointer.
template <class Panel>
constexpr Entry entry() {
    return {Panel::PANEL_NAME, [](const AppInfo& appInfo) -> Ref<CVPanel> { return create<Panel>(appInfo); }};
}

// A new top-level panel must be entered here, or createPanel() returns null for its name. The
// order has no effect as long as the names differ.
constexpr Entry PANELS[] = {
    entry<CVPanelLandingPage>(), entry<CVPanelMe>(),       entry<CVPanelActions>(),
    entry<CVPanelPlaces>(),      entry<CVPanelShop>(),     entry<CVPanelConversations>(),
    entry<CVPanelEvents>(),      entry<CVPanelShoutbox>(), entry<CVPanelPlayers>(),
};

} // namespace

Ref<CVPanel> createPanel(std::string_view panelName, const AppInfo& appInfo) {
    for (const auto& [name, build] : PANELS) {
        if (name == panelName) {
            // Each call builds a new panel; none is kept here for reuse.
            auto panel = build(appInfo);
            panel->setName(std::string(name));
            return panel;
        }
    }
    return nullptr;
}

} // namespace corvane
