#pragma once

#include "game/mobile/views/mail/MailDisplayObject.h"

namespace corvane {

class TapButton;

/// A player in a list: portrait, name, level and a comment, and a remove button in the lists that a player keeps.
class UserListingDisplayObject : public MailDisplayObject {
public:
    static constexpr EventType<> EVENT_DELETE{"eventDelete"};

    void init(std::string_view sessionID, const Value& record, const Ref<ImageLoader>& loader, int index) override;
    /// Makes the row that much higher with a shadow, for the next row to lie over.
    void addShadow(double height);

    std::string category;
    Ref<TapButton> btnRemove;

private:
    void onRemove() { dispatchEvent(EVENT_DELETE); }
};

} // namespace corvane
