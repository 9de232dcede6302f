#pragma once

#include "platform/display/Sprite.h"

#include <map>

namespace corvane {

class ConsoleAvatar;
class CorvaneBottomNav;
class ImageLoader;
class TabButtonManager;
class TextField;
class UserObject;

/// The player's name, money and stats at the top of the main view, with the bottom navigation as a child.
///
/// Like a panel it talks to the main view in requests: its buttons raise "show_panel_by_name", its avatar the
/// CorvaneMailEvent "load_profile".
class CorvaneUserConsole : public Sprite {
public:
    static constexpr double CONSOLE_HEIGHT = 168;

    /// From here on the console follows the record by itself.
    void init(const Ref<UserObject>& user, const Ref<ImageLoader>& imageLoader);
    void updateData();
    /// Selects the button that opens the panel of that name. A panel without a button deselects them all.
    void setActiveTabByName(std::string_view panelName);
    void removeAvatar();

    const Ref<CorvaneBottomNav>& bottomNav() const { return _bottomNav; }
    void showBottomNav(bool show = true);
    /// The main view places the navigation, so there is nothing to do.
    void updateNavPos() {}

protected:
    void construct() override;

private:
    /// A text field, with the room and the size that the art gives it.
    struct Readout {
        Ref<TextField> field;
        Rect box;
        double fontSize;
    };

    void addTab(Sprite& art, std::string_view buttonName, std::string_view panelName);
    void openPanel(std::string_view panelName);
    void openProfile();
    void updateTexts();
    void setText(std::string_view fieldName, std::string_view text);

    Ref<UserObject> _user;
    Ref<CorvaneBottomNav> _bottomNav;
    Ref<ConsoleAvatar> _avatar;
    Ref<TabButtonManager> _tabManager;
    std::map<std::string_view, Readout> _readouts;
};

} // namespace corvane
