/*
 * Provides the shoutbox for everyone, which uses the generic behaviour with 0 in place of a gang's
 * ID.
 */
#pragma once

#include "game/mobile/panels/CVSubPanelShoutboxGeneric.h"

namespace corvane {

/// The box that all players share.
class CVSubPanelShoutboxGeneral : public CVSubPanelShoutboxGeneric {
public:
    using CVSubPanelShoutboxGeneric::CVSubPanelShoutboxGeneric;

protected:
    void construct() override {
        CVSubPanelShoutboxGeneric::construct();
        panelName = "GENERAL";
    }

    // This value goes into the calls and the compose event, where it selects the shared box.
    int gangID() const override { return 0; }
    std::string_view title() const override { return "General Shoutbox"; }
};

} // namespace corvane
