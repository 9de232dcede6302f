#pragma once

#include "framework/common/views/View.h"

namespace corvane {

class BlockDetailWindow;
class BlockHelpMenu;
class BlockMap;
class BlockPlayerInfo;
class BlockSearchBox;
class BuildingEvent;
class ImageLoader;
class PlanEvent;
class PlansPanel;
class ResourceBar;
class TapButton;

/// The screen of the city block: the map, the controls around it, and which of them show when.
/// It knows nothing of the server; ViewBlockCorvane adds that.
class ViewBlockBuild : public View {
public:
    static constexpr double VIEW_WIDTH = 480;
    static constexpr double VIEW_HEIGHT = 800;

    void onShow() override;
    void onHide() override;

    const Ref<BlockMap>& map() const { return _map; }

protected:
    /// `screen` is the device's, which the help covers whatever the view's own scale.
    void createParts(const Ref<ImageLoader>& imageLoader, const Rect& screen);
    /// Back to how it was made, apart from the zoom and the help's page.
    void clear();

    bool isVisiting() const;
    void setIsVisiting(bool visiting);
    void showOwnerPortrait(const std::string& url);

    bool isSearching() const;
    void closeSearch();
    /// The help, or else the search box, as their own close buttons do. False when neither was open.
    bool closeHelpOrSearch();
    void togglePlans();

    virtual void onSearchClosed() = 0;
    virtual void collectAll() = 0;
    virtual void close() = 0;

    Ref<BlockMap> _map;
    Ref<BlockPlayerInfo> _playerInfo;
    Ref<ResourceBar> _resourceBar;
    Ref<PlansPanel> _plansPanel;
    Ref<BlockDetailWindow> _detailWindow;
    Ref<BlockSearchBox> _searchBox;
    Ref<TapButton> _btnCollectAll;

private:
    void createPanels(const Ref<ImageLoader>& imageLoader);
    void createButtons();
    Ref<TapButton> addButton(std::string_view symbol, std::string_view name, Callback onClick);
    void listen();

    void onShowPlanDetail(const PlanEvent& event);
    void onTooltipOpen(const BuildingEvent& event);
    void onHideDetail();
    void toggleSearch();
    void openSearch();
    void showHelp();
    void updateControls();
    void placeButtons(double plansY, double searchFoot, double collectAllFoot);

    Ref<ImageLoader> _imageLoader;
    /// Hiding the view cancels the shared loader's loads, and a visit outlasts that.
    Ref<ImageLoader> _portraitLoader;
    Ref<Sprite> _ownerPortrait;
    Ref<BlockHelpMenu> _helpMenu;
    Ref<TapButton> _btnPlans;
    Ref<TapButton> _btnSearch;
    /// The player's own choice. A detail or a visit hides the plans without changing it.
    bool _plansWereActive = true;
};

} // namespace corvane
