/*
 * Sets up four player lists that differ just in their texts, names and the list they request. Each
 * construct() hands the base a Kind, from which it matches replies, labels rows and words the
 * empty notice. getUsers() names the list to the server, and the base calls it on showing and for
 * page buttons.
 */
#pragma once

#include "game/mobile/panels/players/CVSubPanelUsersGeneric.h"

// The four lists that "Mobile.getUsers" fills. It answers each of them under another name.
namespace corvane {

class CVSubPanelUsersFriends : public CVSubPanelUsersGeneric {
public:
    using CVSubPanelUsersGeneric::CVSubPanelUsersGeneric;

protected:
    // The category "friend" goes out with a removal, while the request for a page says "friends".
    // The two words are not interchangeable.
    void construct() override {
        constructAs({.panelName = "FRIENDS",
                     .loadingText = "Getting friends...",
                     .category = "friend",
                     .pageReply = "getUsersFriends",
                     .removalReply = "removeFriend",
                     .emptyText = "You don't have any friends"});
    }
    // The base calls getUsers() without an argument on showing, and its default makes that page 1.
    void getUsers(int page) override { fetch("Mobile.getUsers", "friends", "all", page); }
};

class CVSubPanelUsersEnemies : public CVSubPanelUsersGeneric {
public:
    using CVSubPanelUsersGeneric::CVSubPanelUsersGeneric;

protected:
    void construct() override {
        constructAs({.panelName = "ENEMIES",
                     .loadingText = "Getting enemies...",
                     .category = "enemy",
                     .pageReply = "getUsersEnemies",
                     .removalReply = "removeEnemy",
                     .emptyText = "You don't have any enemies"});
    }
    void getUsers(int page) override { fetch("Mobile.getUsers", "enemies", "all", page); }
};

class CVSubPanelUsersBlocked : public CVSubPanelUsersGeneric {
public:
    using CVSubPanelUsersGeneric::CVSubPanelUsersGeneric;

protected:
    // Removing a row here sends the category "blocked", and the "removeBlocked" reply brings the
    // users to show next.
    void construct() override {
        constructAs({.panelName = "BLOCKED",
                     .loadingText = "Getting blocked users...",
                     .category = "blocked",
                     .pageReply = "getUsersBlocked",
                     .removalReply = "removeBlocked",
                     .emptyText = "You are not blocking any players"});
    }
    void getUsers(int page) override { fetch("Mobile.getUsers", "blocked", "all", page); }
};

class CVSubPanelUsersOnline : public CVSubPanelUsersGeneric {
public:
    using CVSubPanelUsersGeneric::CVSubPanelUsersGeneric;

protected:
    // No removalReply is given, so the base never treats a reply as a removal from this list. The
    // page reply is "getOnlineUsers", which doesn't follow the pattern of the other three.
    void construct() override {
        constructAs({.panelName = "ONLINE",
                     .loadingText = "Getting online users...",
                     .category = "online",
                     .pageReply = "getOnlineUsers",
                     .emptyText = "No users are online"});
    }
    void getUsers(int page) override { fetch("Mobile.getUsers", "online", "all", page); }
};

} // namespace corvane
