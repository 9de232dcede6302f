/*
 * Declares the panel for the player's own gang, which replaces the base's page handling with one
 * record that holds all members.
 */
#pragma once

#include "game/mobile/panels/players/CVSubPanelUsersGeneric.h"

namespace corvane {

class GangRoster;
class TabButton;

/// The player's own gang: its figures, its members, the way out, and for the president the buttons that run it.
class CVSubPanelGangMyGang : public CVSubPanelUsersGeneric {
public:
    using CVSubPanelUsersGeneric::CVSubPanelUsersGeneric;

    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    void construct() override;
    void getUsers(int page) override;
    Ref<UserListingDisplayObject> addPlayer(const Value& playerData, int index) override;
    void removeItems() override;

private:
    // bringsGang is true for replies whose "gang" record is to be shown, false for those that
    // leave the player without one.
    void onGangReply(const AMFLoaderEvent& reply, bool bringsGang);
    void displayGang(const Value& gang);
    void addTitle(const Value& gang, int memberCount);
    void offerWayOut(int memberCount);
    void addMembers(const GangRoster& roster);
    void addRoleButtons(UserListingDisplayObject& row, const Value& member);

    void confirm(const std::string& question, const Callback& onConfirm);
    void actOnGang(std::string_view loadingText, std::string_view method);
    void actOnMember(const std::string& loadingText, std::string_view method, const Value& memberID);

    const Ref<Sprite> _gangTitleHolder = create<Sprite>();
    // Made once in construct(), then relabelled, shown and hidden as the gang changes.
    Ref<TabButton> _btnQuit;
    // The gang id sent with the latest "Mobile.gangInfo" call, 0 for none. A difference from the
    // user's gangID means that the screen must be loaded again.
    int _gangAskedFor = 0;
};

} // namespace corvane
