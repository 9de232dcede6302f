#pragma once

#include "game/mobile/views/mail/MailRow.h"

namespace corvane {

class TabButton;

/// One message of an open conversation, and the base of the rows of player lists.
class MailDisplayObject : public MailRow {
public:
    /// What the row shows does not depend on the session.
    virtual void init(std::string_view sessionID, const Value& record, const Ref<ImageLoader>& loader, int index);

    /// A blue or red button at the top right, in place of an earlier one. Call these after init().
    virtual void addCustomButton1(std::string_view label, Callback onClick, bool isBlue = true);
    /// A blue or gray one below it, which makes the row 100 high.
    virtual void addCustomButton2(std::string_view label, Callback onClick, bool isBlue = true);

    Ref<CVMiniPortraitDisplay> avatar;

protected:
    void construct() override;

    /// Needs `imageLoader`.
    virtual void createAvatar(const Value& player);
    /// Runs while the row is built.
    virtual void createButtons() {}

    Ref<TabButton> customButton1;
    Ref<TabButton> customButton2;

private:
    Rect customButtonBox(double y) const;
};

} // namespace corvane
