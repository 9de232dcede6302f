#pragma once

#include "game/mobile/views/me/QuantityForm.h"

namespace corvane {

/// Gives an item, cash or diamonds to another player. It returns to `referredWindow`, if a caller has set one: at once
/// when it is closed, and after the message when it was sent.
class ViewModalItemSend : public QuantityForm {
public:
    static constexpr ViewName<ViewModalItemSend> VIEW_NAME{"modal_send"};

    ViewModalItemSend() : QuantityForm("giveUser") {}

    /// The records under which the form sends the player's money.
    static Value cashRecord(const UserObject& owner);
    static Value diamondsRecord(const UserObject& owner);

    void setItemData(const Value& item, const Ref<UserObject>& sender, const Ref<ImageLoader>& loader,
                     std::string_view targetPlayer = {});

    void onHide() override;

protected:
    void viewInitialized() override;
    bool isValidFields() const override;
    void submit() override;
    void closeWith(const Outcome& outcome) override;

private:
    /// Forgets the referring view, and returns what brings it back.
    Callback takeWayBack();
    void closeWithFunction(const Weak<MobileView>& window, const Value::List& params);

    Ref<TextField> _txtUser;
};

} // namespace corvane
