/*
 * Trains one of four stats with the energy set on a slider, and offers snacks in a strip. A stat
 * tab must be chosen before train() sends anything; until then a tap flashes a hint. updateUser()
 * refreshes the stat texts and the slider, while amfUpdate() handles the training result and the
 * snack list. The strip exists only between onShow() and onHide(), so replies that concern it
 * check for it first.
 */
#include "game/mobile/panels/CVSubPanelGym.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "framework/utils/Utils.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/TabButtonManager.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/views/actions/SnackBar.h"
#include "game/mobile/views/actions/SnackBarDisplayObject.h"
#include "game/mobile/views/actions/TrainSlider.h"
#include "game/shared/FittedText.h"
#include "game/shared/Replies.h"

namespace corvane {
namespace {

constexpr Rect TRAIN_BUTTON{263, 265, 205, 82};
constexpr double HINT_FADE_IN_SECONDS = 0.5;
constexpr double HINT_FADE_OUT_SECONDS = 2;

// Ties a stat's screen name to the server's key and to its field in the user record. The label
// also forms the names of the art's children: "Speed" leads to "btnSpeed" and "txtSpeed", so
// changing a label means renaming those too.
struct Stat {
    std::string_view label;
    std::string_view key;
    double UserObject::*value;

    std::string tabName() const { return "btn" + std::string(label); }
    std::string textName() const { return "txt" + std::string(label); }
};

constexpr Stat STATS[] = {
    {"Strength", "strength", &UserObject::strength},
    {"Speed", "speed", &UserObject::speed},
    {"Defense", "defense", &UserObject::defense},
    {"Labor", "labor", &UserObject::labor},
};

} // namespace

void CVSubPanelGym::construct() {
    CVPanel::construct();
    panelName = "GYM";
    loadSymbol("CVSubPanelGym");
    _slider = child<TrainSlider>("slider");
    _selectAStat = child("selectAStat");
    // The hint is there to be read, and must not take taps meant for what lies beneath it.
    _selectAStat->setTouchable(false);
    createStatTabs();
    const Callback onTap = callback(this, &CVSubPanelGym::train);
    addChild(TabButton::make("BlueButton", TRAIN_BUTTON, "TRAIN", onTap, 50), "btnTrain");
}

void CVSubPanelGym::createStatTabs() {
    _trainingTabManager = create<TabButtonManager>();
    for (const Stat& stat : STATS) {
        const auto tab = child<TabButton>(stat.tabName());
        tab->init(callback(this, &CVSubPanelGym::chooseStat, stat.key), stat.label);
        _trainingTabManager->addTab(tab, stat.label);
        // The number lies with its tab, so it is made deaf to the mouse and leaves the tap to the
        // tab.
        child<TextField>(stat.textName())->setMouseEnabled(false);
    }
}

void CVSubPanelGym::updateUser(const Ref<UserObject>& record) {
    CVPanel::updateUser(record);
    refreshStats();
    _slider->init(toInt32(user->energy), toInt32(user->energy_max));
}

void CVSubPanelGym::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    // Takes away a strip left from an earlier show, so showing twice without a hide does not leave
    // two.
    removeChild(_snackBar);
    _snackBar = addChild(create<SnackBar>(imageLoader, callback(this, &CVSubPanelGym::useItem)), "snackBar");
    refreshStats();
    requestItems();
}

// The strip stays until the items come. Should the read fail, unheard behind the error of the action that made the
// reload due, the player keeps the snacks to tap rather than an empty strip.
void CVSubPanelGym::reload() {
    requestItems();
}

void CVSubPanelGym::requestItems() {
    callWithLoading("Loading...", "Mobile.getGymItems", sessionID());
}

// The stat texts need nothing here: a reply's user record has been through updateUser() by now.
void CVSubPanelGym::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    if (reply.methodCalled == "train")
        onTrained(reply);
    else if (reply.methodCalled == "getGymItems" && _snackBar)
        _snackBar->fill(reply.params["items"]);
    else if (reply.methodCalled == "useItemGym" && _snackBar)
        onItemUsed(reply);
}

void CVSubPanelGym::onHide() {
    CVPanel::onHide();
    // Emptying the pointer along with removing the strip is what lets amfUpdate() skip a snack
    // reply that arrives after the panel was hidden.
    removeChild(std::exchange(_snackBar, nullptr));
}

void CVSubPanelGym::refreshStats() {
    for (const Stat& stat : STATS)
        setFittedText(child<TextField>(stat.textName()), Utils::formatCommas((*user).*stat.value), 104, 15);
}

void CVSubPanelGym::train() {
    // With no stat chosen, nothing is sent or logged.
    if (_stat.empty())
        return flashHint();
    const int reps = _slider->value();
    callWithLoading("Training " + _stat + " " + std::to_string(reps) + " times...", "Mobile.train", sessionID(), _stat,
                    reps);
    // Logged as the request goes out, so it counts attempts, including those the server then
    // refuses.
    logAnalyticEvent("Trained @ Gym", Value::record({{"stat", _stat}, {"reps", reps}}));
}

void CVSubPanelGym::onTrained(const AMFLoaderEvent& reply) {
    if (const auto error = allErrorsOf(reply))
        showError(*error);
    else
        showMessage(reply.params["msg"].toText());
}

void CVSubPanelGym::flashHint() {
    // An earlier flash may still be running. It is stopped before the alpha is reset, or its tween
    // would go on changing the same value.
    _hintTimeline.stop();
    _selectAStat->setAlpha(0);
    followHintAlpha();
    // Fades in over 0.5 seconds and out over 2, so a full flash lasts 2.5 seconds. Every update
    // passes through followHintAlpha().
    _hintTimeline = Tween(_selectAStat)
                        .to({.alpha = 1}, HINT_FADE_IN_SECONDS, ease::strongOut)
                        .to({.alpha = 0}, HINT_FADE_OUT_SECONDS, ease::strongIn)
                        .onUpdate(callback(this, &CVSubPanelGym::followHintAlpha));
}

void CVSubPanelGym::followHintAlpha() {
    // Ties visibility to alpha, so the hint is hidden outright once it has faded to 0 and returns
    // as soon as the next fade begins.
    _selectAStat->setVisible(_selectAStat->alpha() > 0);
}

void CVSubPanelGym::useItem(const SnackBarDisplayObject& item) {
    callWithLoading("Using " + item.itemName + "...", "Mobile.useItemGym", sessionID(), item.itemID);
    logAnalyticEvent("Used Snackbar Item", Value::record({{"name", item.itemName}}));
}

void CVSubPanelGym::onItemUsed(const AMFLoaderEvent& reply) {
    // The strip, the slider and the message are handled apart: a refusal can still bring a new
    // item list, and the pin is moved either way. An error takes precedence over the reply's
    // message, and an empty message opens nothing.
    const auto error = allErrorsOf(reply);
    const Value items = reply.params["items"];
    // A refusal that lists no items says nothing about them: the player still has them all.
    if (!error || items.isList() || items.isRecord())
        _snackBar->reconcile(items);
    _slider->setPinPosByPerc(1);

    if (error)
        showError(*error);
    else if (const std::string message = reply.params["msg"].toText(); !message.empty())
        showMessage(message);
}

} // namespace corvane
