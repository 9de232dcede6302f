/*
 * Declares the panel for pending gang invites and applications, which loads on showing, empties on
 * hiding and reloads after an answer.
 */
#pragma once

#include "game/mobile/panels/CVPanel.h"

namespace corvane {

class GangInvitationObject;

/// The player's open applications to gangs and invitations from them, the newest first.
class CVSubPanelGangManage : public CVPanel {
public:
    using CVPanel::CVPanel;

    void onShow(std::string_view savedHeader = {}) override;
    void amfUpdate(const AMFLoaderEvent& reply) override;
    void onHide() override;

protected:
    void construct() override;

private:
    void loadPersonalInvites();
    void personalInvitesLoaded(const Value& params);
    // Defined in the .cpp file, so it can be used there alone.
    template <class Row>
    void addSection(std::string_view title, const Value& records);
    void addTitle(std::string_view title);
    void addRow(const Ref<GangInvitationObject>& row, const Value& record);

    void answer(std::string_view loadingText, std::string_view method, const Value& id);
    void onAnswered(const AMFLoaderEvent& reply);

    // Holds the titles and rows apart from the panel's other children, so one removeAllChildren()
    // clears the list and its child count tells whether there is anything to show.
    const Ref<Sprite> _itemHolder = create<Sprite>();
};

} // namespace corvane
