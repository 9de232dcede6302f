/*
 * Puts a cash tab and a diamond tab under one bank panel. Both tabs run on the generic counter and
 * differ in the Currency constant they hand it, which names the record fields to read, and in
 * their description. That description goes into a text field which the generic construct() loads,
 * so the base call comes first.
 */
#include "game/mobile/panels/CVSubPanelBank.h"

#include "game/mobile/data/UserObject.h"

namespace corvane {

namespace {

constexpr CVSubPanelBankGeneric::Currency CASH{
    .name = "cash",
    .onHand = &UserObject::cash,
    .inBank = &UserObject::cash_in_bank,
    .sign = "$",
    .balanceColor = 0x3D940E,
    .fieldColor = 0x409513,
};

constexpr CVSubPanelBankGeneric::Currency DIAMONDS{
    .name = "diamonds",
    .onHand = &UserObject::diamonds,
    .inBank = &UserObject::diamonds_in_bank,
    .unit = " Diamonds",
    .balanceColor = 0x79AFE5,
    .fieldColor = 0x568DC7,
};

} // namespace

void CVSubPanelBank::construct() {
    CVPanel::construct();
    panelName = "BANK";
    setSubPanels({
        createSubPanel<CVSubPanelBankCash>(),
        createSubPanel<CVSubPanelBankDiamonds>(),
    });
}

CVSubPanelBankCash::CVSubPanelBankCash(const AppInfo& appInfo, int depth)
    : CVSubPanelBankGeneric(appInfo, depth, CASH) {}

void CVSubPanelBankCash::onShow(std::string_view savedHeader) {
    CVSubPanelBankGeneric::onShow(savedHeader);
    // Worked out again on each show from the record held at that moment: 1 premium day gives 5%, 0
    // gives 10%. It is wording only, as transfer() sends the typed amount undiminished.
    const std::string fee = user->premium_days > 0 ? "5%" : "10%";
    setDescription("It will cost you " + fee + " of the money you deposit.");
}

CVSubPanelBankDiamonds::CVSubPanelBankDiamonds(const AppInfo& appInfo, int depth)
    : CVSubPanelBankGeneric(appInfo, depth, DIAMONDS) {}

void CVSubPanelBankDiamonds::construct() {
    CVSubPanelBankGeneric::construct();
    setDescription("You can stick your diamonds in this safe deposit box. That should keep them safe. For now.");
}

} // namespace corvane
