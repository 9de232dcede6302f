#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class TabButton;

/// An invitation from a gang, with its age and the two answers.
class GangInvitationObject : public Sprite {
public:
    static constexpr EventType<> EVENT_GANG_ACCEPT{"event_gang_accept"};
    static constexpr EventType<> EVENT_GANG_REJECT{"event_gang_reject"};

    /// `lastUpdated` is the server time from which the age is counted.
    void init(const Value& gangData, double lastUpdated);

    const Value& gangData() const { return _gangData; }
    Value gangId() const { return _gangData["gangid"]; }
    Value inviteId() const { return _gangData["id"]; }

protected:
    void construct() override;
    virtual void createButtons();
    virtual void btnAcceptClicked() { dispatchEvent(EVENT_GANG_ACCEPT); }
    virtual void btnRejectClicked() { dispatchEvent(EVENT_GANG_REJECT); }

    Ref<TabButton> btnAccept;
    Ref<TabButton> btnReject;

private:
    Value _gangData;
};

} // namespace corvane
