#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class TabButton;
class TabButtonManager;

/// The centred page numbers under a list, between FIRST and LAST when not all of them fit.
class PageRow : public Sprite {
public:
    static constexpr int MAX_DISPLAYED_PAGE_BUTTONS = 5;

    PageRow(double appWidth, double appScale) : _appWidth(appWidth), _appScale(appScale) {}

    void init(int pages, int activePage, CallbackOf<int> gotoPage);
    double buttonSide() const;

private:
    Ref<TabButton> addButton(std::string_view skin, std::string_view label, int page, double x, double width);
    void onButton(int page) { _gotoPage(page); }

    const double _appWidth;
    const double _appScale;
    CallbackOf<int> _gotoPage;
    Ref<TabButtonManager> _pageTabManager;
};

} // namespace corvane
