#pragma once

#include "game/mobile/panels/players/CVSubPanelUsersGeneric.h"

namespace corvane {

/// All gangs, page by page. A tap on one opens its profile.
class CVSubPanelGangListings : public CVSubPanelUsersGeneric {
public:
    using CVSubPanelUsersGeneric::CVSubPanelUsersGeneric;

    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    void construct() override { constructAs({.panelName = "LISTINGS", .loadingText = "Getting gang listings..."}); }
    void getUsers(int page) override { fetch("Mobile.gangList", page); }

private:
    void displayGangs(const Value& params);
};

} // namespace corvane
