#pragma once

#include "game/mobile/views/MobileViewCorvane.h"

namespace corvane {

/// What the profiles of players and gangs and the result of a fight share: a large frame with a close button, kept
/// within the screen, that makes its own calls.
class ProfileModal : public MobileViewCorvane {
public:
    void onHide() override;

protected:
    /// For viewInitialized(). The art has a `btnClose`.
    void setUp(std::string_view symbol);
    virtual void btnCloseClicked();

    /// These two flash the text over the open modal, or else show it as a message. An empty one shows nothing.
    void tell(const Value& message);
    void tellError(std::string_view error);
};

} // namespace corvane
