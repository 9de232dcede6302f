#pragma once

#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/panels/RowList.h"

namespace corvane {

class StayDisplayObject;

/// What the jail and the hospital share: the players who are held there, soonest release first, below a notice of the
/// player's own stay. Nothing ticks: a time left stays as it was drawn.
///
/// A subclass loads its art, which brings the notice `timeLeft`, before it calls this construct().
class CVSubPanelStayGeneric : public CVPanel {
public:
    using CVPanel::CVPanel;

    void updateUser(const Ref<UserObject>& record) override;
    void onHide() override;

protected:
    /// The player's own stay.
    struct Notice {
        bool isHeld;
        std::string_view place;
        double releaseTime;
        double serverTime;
    };

    void construct() override;
    void gotoPage(int page) override;

    virtual Notice notice() const = 0;
    virtual Ref<StayDisplayObject> createRow() = 0;
    virtual void requestPage(int page) = 0;

    void takeServerTime(const AMFLoaderEvent& reply);
    void showList(const AMFLoaderEvent& reply, std::string_view releaseKey);
    void removeRows();

    /// The server time of the latest reply; 0 before the first.
    double lastUpdate = 0;

private:
    void drawNotice();
    void addRow(const Value& player);

    RowList<StayDisplayObject> _rows;
    Ref<Sprite> _timeLeft;
    int _page = 1;
    int _totalPages = 1;
};

} // namespace corvane
