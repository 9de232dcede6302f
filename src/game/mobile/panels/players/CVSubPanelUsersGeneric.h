#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/RowList.h"

namespace corvane {

class UserListingDisplayObject;

/// The base of the paged lists of players and gangs. A subclass says what kind of list it is, and asks for its pages.
class CVSubPanelUsersGeneric : public CVPanel {
public:
    using CVPanel::CVPanel;

    void onShow(std::string_view savedHeader = {}) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void onHide() override;

protected:
    struct Kind {
        std::string_view panelName;
        std::string_view loadingText;
        /// Given to the rows, and what the server calls the list when a player is taken off it.
        std::string_view category;
        /// The names of the replies that bring a page of players; empty where there is no such reply.
        std::string_view pageReply;
        std::string_view removalReply;
        std::string_view emptyText;
    };

    static constexpr double TOP_MARGIN = 10;

    /// A subclass's construct() calls this in place of the base's.
    void constructAs(const Kind& kind);

    virtual void getUsers(int /*page*/ = 1) {}
    /// `fetch("Mobile.gangList", page)` calls under this list's loading text, with the session id first.
    template <class... Args>
    void fetch(std::string_view method, const Args&... args) {
        callWithLoading(_kind.loadingText, method, sessionID(), args...);
    }

    void gotoPage(int page) override { getUsers(page); }
    void addPageButtons(int pages, int activePage) override;

    virtual void layoutItems(const Value::List& records);
    virtual Ref<UserListingDisplayObject> addPlayer(const Value& playerData, int index = 0);
    /// Builds the next row, listens to it and shows it. Placing it is left to the caller.
    Ref<UserListingDisplayObject> appendPlayer(const Value& playerData);
    /// Ends a page with its page buttons.
    void finishLayout();
    /// Also takes the page buttons away.
    virtual void removeItems();
    /// Stops listening to the row, whichever kind it is.
    virtual void removePlayer(Sprite& row);

    virtual void onUserDelete(const std::string& category, int playerID);
    virtual void onAvatarClicked(int playerID) { showPlayerProfile(playerID); }

    RowList<Sprite> players;
    int currentPage = 1;
    int totalPages = 0;

private:
    void showPage(const Value& users);
    void onRemoval(const AMFLoaderEvent& reply);

    Kind _kind;
};

} // namespace corvane
