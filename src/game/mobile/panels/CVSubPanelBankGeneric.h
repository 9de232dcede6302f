#pragma once

#include "game/mobile/panels/CVPanel.h"

namespace corvane {

class TextField;

/// The bank's counter for one currency. It holds no money of its own: every figure is read from the user record.
class CVSubPanelBankGeneric : public CVPanel {
public:
    struct Currency {
        /// The server's name for it, and in capitals the tab's.
        std::string_view name;
        double UserObject::*onHand;
        double UserObject::*inBank;
        /// What stands before an amount. A currency without one has a diamond beside its fields.
        std::string_view sign;
        /// What follows an amount in a sentence.
        std::string_view unit;
        Color balanceColor;
        Color fieldColor;
    };

    CVSubPanelBankGeneric(const AppInfo& appInfo, int depth, const Currency& currency);

    void init(const Ref<ImageLoader>& loader, double width, double height) override;
    void updateUser(const Ref<UserObject>& record) override;
    void onShow(std::string_view savedHeader) override;
    /// All that it shows is the player's record, which has just been read.
    void reload() override {}
    void amfUpdate(const AMFLoaderEvent& reply) override;

protected:
    void construct() override;
    void setDescription(std::string_view text);

private:
    Ref<TextField> addAmountField(const std::string& name);
    void createButtons();

    double onHand() const;
    double inBank() const;
    /// "$1,500"
    std::string amountText(double amount) const;
    void updateValidButtons();
    void updateBank();

    void btnDepositClicked();
    void btnWithdrawClicked();
    void transfer(std::string_view verb, std::string_view method, const TextField& field);

    const Currency _currency;
    Ref<TextField> _txtAmount;
    Ref<TextField> _txtAmount2;
    Ref<TabButton> _btnDeposit;
    Ref<TabButton> _btnWithdraw;
};

} // namespace corvane
