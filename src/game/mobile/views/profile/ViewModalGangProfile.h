#pragma once

#include "game/mobile/views/profile/ProfileModal.h"

namespace corvane {

class SwipePaneScroll;

/// One gang on three tabs: what it says of itself, who is in it, and what it has been up to.
class ViewModalGangProfile : public ProfileModal {
public:
    static constexpr ViewName<ViewModalGangProfile> VIEW_NAME{"modal_gang_profile"};

    /// Shows the empty frame at once, and fills it when the gang has arrived.
    void setGang(int gangID);

    void onShow() override;
    void onHide() override;

protected:
    void viewInitialized() override;
    void onActionLost() override;

private:
    /// A tab, the piece of the art that goes with it, and what fills it.
    struct Page;
    /// The names of an officer's pieces in the art.
    struct Post;

    void createTabs();
    void onReply(const AMFLoaderEvent& reply);
    void onGangInfo(const AMFLoaderEvent& reply);
    void onApplied(const AMFLoaderEvent& reply);
    void tellAndReopen(std::string_view text, Color color);
    void gangDataLoaded(const Value& gang);

    void showPage(const Page* page);
    void clearContent();
    void setSubhead(std::string_view text);
    void fillInfo();
    void fillMembers();
    void fillEvents();
    void showOfficer(const Post& post, const Value& officer);
    Ref<Sprite> createPortrait(const Value& member, double side);

    void apply();
    void openProfile(int playerID);

    static const Page PAGES[3];

    /// Undefined until a gang has been loaded.
    Value _data;
    int _gangID = 0;
    Ref<SwipePaneScroll> _contentPane;
};

} // namespace corvane
