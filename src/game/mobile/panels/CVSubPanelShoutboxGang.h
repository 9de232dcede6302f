#pragma once

#include "game/mobile/panels/CVSubPanelShoutboxGeneric.h"

namespace corvane {

/// The box of the player's gang, or a notice for a player who is in none.
class CVSubPanelShoutboxGang : public CVSubPanelShoutboxGeneric {
public:
    using CVSubPanelShoutboxGeneric::CVSubPanelShoutboxGeneric;

    void updateUser(const Ref<UserObject>& record) override;
    void onHide() override;

protected:
    void construct() override;

    int gangID() const override;
    std::string_view title() const override { return "Gang Shoutbox"; }

    void open() override;
    void updateShouts(bool showLoadingScreen, std::string_view loadingText) override;
    void populateShouts(const Value& list) override;

private:
    bool hasGang() const { return gangID() > 0; }
    void showNoGang();

    enum class Shows { Nothing, Notice, Chat };

    Shows _shows = Shows::Nothing;
};

} // namespace corvane
