#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class TextField;

/// Explains the block, page by page, over the whole screen. It keeps its page while it is closed.
class BlockHelpMenu : public Sprite {
public:
    BlockHelpMenu(double width, double height) : _area{0, 0, width, height} {}

    /// Counted from 0. Beyond either end it goes round.
    int page() const { return _page; }
    void setPage(int page);
    int gotoRandomPage();
    void prevPage() { setPage(_page - 1); }
    void nextPage() { setPage(_page + 1); }
    void hide() { removeFromParent(); }

protected:
    void construct() override;

private:
    Ref<TextField> placeText(std::string_view name);
    void addArrow(std::string_view name, double share, double rotation, Callback onClick);
    void placeCloseButton();

    const Rect _area;
    Ref<TextField> _txtTitle;
    Ref<TextField> _txtMessage;
    Ref<TextField> _txtPage;
    int _page = 0;
};

} // namespace corvane
