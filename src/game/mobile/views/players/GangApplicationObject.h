/*
 * Turns the invitation row into one for an application: the base class lays out both buttons, then
 * ACCEPT is hidden and REJECT is relabelled, moved and made to send an event of its own.
 */
#pragma once

#include "game/mobile/TabButton.h"
#include "game/mobile/views/players/GangInvitationObject.h"

namespace corvane {

/// An application to a gang: the same row with one button, CANCEL.
class GangApplicationObject : public GangInvitationObject {
public:
    static constexpr EventType<> EVENT_GANG_APP_CANCEL{"event_gang_app_cancel"};

protected:
    void construct() override {
        loadSymbol("GangApplicationObject");
        GangInvitationObject::construct();
    }

    void createButtons() override {
        GangInvitationObject::createButtons();
        // ACCEPT stays as a hidden child, because its y is still read below.
        btnAccept->setVisible(false);
        btnReject->setLabel("CANCEL");
        btnReject->setY(btnAccept->y());
    }

    void btnRejectClicked() override { dispatchEvent(EVENT_GANG_APP_CANCEL); }
};

} // namespace corvane
