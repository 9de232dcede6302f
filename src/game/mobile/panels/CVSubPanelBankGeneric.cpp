/*
 * Runs deposits and withdrawals for whichever currency it is given, reading both balances through
 * member pointers into the user record. construct() loads the art and the two amount fields, and
 * init() adds the buttons; updateValidButtons() dereferences these, so it must not run sooner.
 * Each edit re-checks the buttons, a tap goes through transfer() to the server, and amfUpdate()
 * refills the fields from the record. The balance line is redrawn from updateUser() instead.
 */
#include "game/mobile/panels/CVSubPanelBankGeneric.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "framework/utils/Utils.h"
#include "game/mobile/InputField.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/Amounts.h"
#include "game/mobile/data/UserObject.h"
#include "game/shared/Devices.h"
#include "game/shared/FittedText.h"
#include "platform/data/Text.h"

namespace corvane {
namespace {

struct ButtonPlaces {
    Rect deposit;
    Rect withdraw;
};

// The buttons are stacked: here deposit ends at 70 + 66 = 136 and withdraw starts at 141, which
// leaves a gap of 5. Changing the height or top of one means checking the other.
constexpr ButtonPlaces IPHONE_PLACES{{405, 70, 214, 66}, {405, 141, 214, 66}};
constexpr ButtonPlaces OTHER_PLACES{{296, 85, 160, 53}, {296, 145, 160, 53}};
constexpr double DEPOSIT_LABEL_SIZE = 28;
constexpr double WITHDRAW_LABEL_SIZE = 26;

constexpr std::size_t MAX_DIGITS = 20;
constexpr double BALANCE_WIDTH = 290;
constexpr double BALANCE_SIZE = 40;

// Decides whether a button is active. The text must be a valid amount and also fit the balance,
// the limit itself included: with a limit of 500, "500" fits and "501" does not.
bool holdsAmountUpTo(const TextField& field, double limit) {
    const double amount = amountOf(field.text());
    return isValidAmount(amount) && amount <= limit;
}

} // namespace

CVSubPanelBankGeneric::CVSubPanelBankGeneric(const AppInfo& appInfo, int depth, const Currency& currency)
    : CVPanel(appInfo, depth), _currency(currency) {
    panelName = text::toUpper(currency.name);
}

void CVSubPanelBankGeneric::construct() {
    CVPanel::construct();
    loadSymbol("CVSubPanelBankGeneric");
    child<TextField>("txtBankDescription")->setText(panelName);
    child<TextField>("txtBankCurrency")->setTextColor(_currency.balanceColor);
    _txtAmount = addAmountField("txtAmount");
    _txtAmount2 = addAmountField("txtAmount2");
    // The art holds a sign and a diamond icon for each amount field. Exactly one of the two stays
    // visible, chosen by whether the currency has a sign.
    for (const std::string row : {"", "2"}) {
        child<TextField>("txtDollar" + row)->setVisible(!_currency.sign.empty());
        child("iconDiamond" + row)->setVisible(_currency.sign.empty());
    }
}

Ref<TextField> CVSubPanelBankGeneric::addAmountField(const std::string& name) {
    auto field = InputField::fromArt(*this, name);
    field->setAllowedCharacters("0-9");
    field->setMaxChars(MAX_DIGITS);
    field->setTextColor(_currency.fieldColor);
    field->addEventListener(TextField::CHANGE, this, &CVSubPanelBankGeneric::updateValidButtons);
    return field;
}

void CVSubPanelBankGeneric::setDescription(std::string_view text) {
    child<TextField>("txtDescription")->setText(text);
}

void CVSubPanelBankGeneric::init(const Ref<ImageLoader>& loader, double width, double height) {
    CVPanel::init(loader, width, height);
    createButtons();
    _txtAmount->setText("0");
    _txtAmount2->setText("0");
}

void CVSubPanelBankGeneric::createButtons() {
    const ButtonPlaces& places = isIPhone(appDevice) ? IPHONE_PLACES : OTHER_PLACES;
    const Callback deposit = callback(this, &CVSubPanelBankGeneric::btnDepositClicked);
    const Callback withdraw = callback(this, &CVSubPanelBankGeneric::btnWithdrawClicked);
    // The old buttons go first, so that a second init() replaces them instead of laying new ones
    // on top.
    removeChild(_btnDeposit);
    removeChild(_btnWithdraw);
    _btnDeposit = addChild(TabButton::make("BlueButton", places.deposit, "DEPOSIT", deposit, DEPOSIT_LABEL_SIZE));
    _btnWithdraw = addChild(TabButton::make("RedButton", places.withdraw, "WITHDRAW", withdraw, WITHDRAW_LABEL_SIZE));
}

void CVSubPanelBankGeneric::updateUser(const Ref<UserObject>& record) {
    CVPanel::updateUser(record);
    updateValidButtons();
    updateBank();
}

void CVSubPanelBankGeneric::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    callWithLoading("Loading...", "Mobile.loadUser", sessionID(), true);
}

void CVSubPanelBankGeneric::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    if (reply.methodCalled == "updateUser") {
        hideLoading();
    } else if (reply.methodCalled == "deposit" || reply.methodCalled == "withdraw") {
        if (!showRefusal(reply, Judge::SuccessFirst))
            showMessage(reply.params["msg"].toText());
    }
    // Reached after every reply, a refused one too, so whatever was typed gives way to the full
    // balance. With 1500 on hand the deposit field offers all 1500 again.
    _txtAmount->setText(numberToText(onHand()));
    _txtAmount2->setText(numberToText(inBank()));
    updateValidButtons();
}

double CVSubPanelBankGeneric::onHand() const {
    // Reads as (*user).*(_currency.onHand), because the dereference binds before the member
    // pointer. The same whole number fills the field and serves as its limit, so a balance of
    // 1500.75 offers 1500 and the refilled field cannot exceed what is there.
    return wholePart(*user.*_currency.onHand);
}

double CVSubPanelBankGeneric::inBank() const {
    return wholePart(*user.*_currency.inBank);
}

std::string CVSubPanelBankGeneric::amountText(double amount) const {
    return std::string(_currency.sign) + Utils::formatCommas(amount);
}

void CVSubPanelBankGeneric::updateValidButtons() {
    _btnDeposit->setActive(holdsAmountUpTo(*_txtAmount, onHand()));
    _btnWithdraw->setActive(holdsAmountUpTo(*_txtAmount2, inBank()));
}

void CVSubPanelBankGeneric::updateBank() {
    setFittedText(child<TextField>("txtBankCurrency"), amountText(inBank()), BALANCE_WIDTH, BALANCE_SIZE);
}

void CVSubPanelBankGeneric::btnDepositClicked() {
    transfer("Depositing ", "Mobile.deposit", *_txtAmount);
}

void CVSubPanelBankGeneric::btnWithdrawClicked() {
    transfer("Withdrawing ", "Mobile.withdraw", *_txtAmount2);
}

void CVSubPanelBankGeneric::transfer(std::string_view verb, std::string_view method, const TextField& field) {
    // The amount is read from the field at the moment of the tap. For cash, 1500 gives "Depositing
    // $1,500..."; 12 diamonds give "Depositing 12 Diamonds...", since a sign or unit the currency
    // leaves out adds nothing.
    const double amount = amountOf(field.text());
    const std::string loadingText = std::string(verb) + amountText(amount) + std::string(_currency.unit) + "...";
    callWithLoading(loadingText, method, sessionID(), _currency.name, amount);
}

} // namespace corvane
