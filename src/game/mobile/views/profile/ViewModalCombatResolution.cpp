/*
 * Shows both fighters and the result of an attack, and lets a winner decide what happens to the
 * loser. initCombat() fills the view from the reply; after a win showOutcome() adds the choice
 * buttons, and finalize() sends the one tapped together with the defender's id. amfUpdate() takes
 * the answer and closes the modal unless it is an error. onHide() undoes what a fight left on the
 * art, so that the view can serve the next one.
 */
#include "game/mobile/views/profile/ViewModalCombatResolution.h"

#include "framework/common/utils/RemoteImage.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/data/UserObject.h"
#include "game/shared/FittedText.h"
#include "game/shared/Replies.h"
#include "platform/display/Shape.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr double LINE_WIDTH = 415;
constexpr double LINE_SIZE = 24;
constexpr double NAME_WIDTH = 186;
constexpr double HEALTH_WIDTH = 160;
constexpr double FIGHTER_TEXT_SIZE = 20;
constexpr TabButton::Size CHOICE_SIZE{209, 49, 26};

} // namespace

// Lets showFighter() and the loops over both sides work without knowing which side they handle.
struct ViewModalCombatResolution::Side {
    std::string_view name;
    std::string_view health;
    std::string_view lifebar;
    std::string_view portrait;
};

const ViewModalCombatResolution::Side ViewModalCombatResolution::ATTACKER{"txtAttacker", "txtAttackerHP",
                                                                          "attackerLifebar", "attackerPortrait"};
const ViewModalCombatResolution::Side ViewModalCombatResolution::DEFENDER{"txtDefender", "txtDefenderHP",
                                                                          "defenderLifebar", "defenderPortrait"};

void ViewModalCombatResolution::viewInitialized() {
    setUp("ViewModalCombatResolution");
    for (const Side& side : {ATTACKER, DEFENDER})
        child<RemoteImage>(side.portrait)->setFit(RemoteImage::Fit::Stretch);
    // An attacker may have more health than their maximum, and the bar must stay in its groove all the same.
    const auto lifebar = child(ATTACKER.lifebar);
    // The mask takes the bar's bounds at the art's own scale, before a fight has stretched it.
    lifebar->setMask(addChild(Shape::rectangle(lifebar->bounds(), {})));
    _blood = child("blood");
    _blood->setVisible(false);
    // The container stays for the life of the view, while the buttons in it come and go.
    addChild(_choices, "choices");
}

void ViewModalCombatResolution::initCombat(const Value& combatData) {
    const Value attacker = combatData["user"];
    // Kept because finalize() needs the name and the id when a button is tapped later.
    _defender = combatData["defender"];
    setFittedText(child<TextField>("txtTitle"), "You attacked " + _defender["name"].toText(), LINE_WIDTH, LINE_SIZE);
    showFighter(ATTACKER, attacker, attacker["health_max"].toNumber());
    // A defender above their maximum gets a full bar, not an overlong one: 120 of 100 is measured
    // against 120 and gives 1. For an attacker the same figures give 1.2, and the mask cuts off
    // the rest.
    showFighter(DEFENDER, _defender, std::max(_defender["health"].toNumber(), _defender["health_max"].toNumber()));
    showOutcome(combatData["winner"].looselyEquals(user->userID()));
}

void ViewModalCombatResolution::showFighter(const Side& side, const Value& fighter, double fullHealth) {
    const double share = fighter["health"].toNumber() / fullHealth;
    // A maximum of 0 makes the share infinite or not a number, and either gives an empty bar, as
    // does negative health. 30 of 120 gives 0.25.
    child(side.lifebar)->setScaleX(std::isfinite(share) ? std::max(share, 0.0) : 0);
    setFittedText(child<TextField>(side.name), fighter["name"].toText(), NAME_WIDTH, FIGHTER_TEXT_SIZE);
    setFittedText(child<TextField>(side.health), fighter["health"].toText() + "/" + fighter["health_max"].toText(),
                  HEALTH_WIDTH, FIGHTER_TEXT_SIZE);
    child<RemoteImage>(side.portrait)->load(corvaneApp->imageLoader, fighter["avatarLarge"].toText());
}

void ViewModalCombatResolution::showOutcome(bool won) {
    setFittedText(child<TextField>("txtResult"), won ? "You won the fight!" : "You lost the fight!", LINE_WIDTH,
                  LINE_SIZE);
    child("victoryBand")->setVisible(won);
    child("defeatBand")->setVisible(!won);
    // The blood goes over the loser's portrait.
    _blood->setX(child((won ? DEFENDER : ATTACKER).portrait)->x());
    _blood->setVisible(true);
    // Buttons of an earlier fight go first, so a defeat leaves no choice on screen.
    _choices->removeAllChildren();
    if (won)
        addChoices();
}

void ViewModalCombatResolution::addChoices() {
    const auto add = [this](std::string_view name, std::string_view label, Point place, auto... params) {
        const Rect box{place.x, place.y, CHOICE_SIZE.width, CHOICE_SIZE.height};
        // The extra arguments are bound as bare pointers. That holds because they are string
        // literals, which live as long as the program.
        const Callback choose = callback(this, &ViewModalCombatResolution::finalize, params...);
        _choices->addChild(TabButton::make("BlueButton", box, label, choose, CHOICE_SIZE.textSize), name);
    };
    add("btnCash", "MUG CASH", {30, 366}, "cash", "Mugging ", " for cash...");
    add("btnDiamonds", "MUG DIAMONDS", {241, 366}, "diamonds", "Mugging ", " for diamonds...");
    add("btnHospitalize", "HOSPITALIZE", {30, 415}, "hospitalize", "Throwing ", " into the hospital...");
    add("btnLeave", "LEAVE THEM", {241, 415}, "exp", "Leaving ", " to the wolves...");
}

// The two texts frame the defender's name in the loading line, as in "Throwing Rex into the
// hospital...", while the choice itself goes to the server.
void ViewModalCombatResolution::finalize(const char* choice, const char* textBeforeName, const char* textAfterName) {
    sendAction(textBeforeName + _defender["name"].toText() + textAfterName, "Mobile.finalizeAttack",
               {_defender["id"], choice});
}

void ViewModalCombatResolution::amfUpdate(const AMFLoaderEvent& reply) {
    // Replies name the method without the "Mobile." that the call has in front.
    if (reply.methodCalled != "finalizeAttack")
        return;
    hideLoading();
    // After an error the modal stays open with its buttons, so the winner can choose again.
    if (const auto error = firstErrorOf(reply))
        return tellError(*error);
    // Closed before the text is shown, so that it comes as a message of its own and not as a flash
    // over this modal.
    hideMe();
    tell(reply.params[reply.params["msg"].truthy() ? "msg" : "result"]);
}

void ViewModalCombatResolution::onHide() {
    ProfileModal::onHide();
    _blood->setVisible(false);
    _choices->removeAllChildren();
    for (const Side& side : {ATTACKER, DEFENDER}) {
        child<RemoteImage>(side.portrait)->clear();
        // An overlong bar would count when the modal is next centred.
        child(side.lifebar)->setScaleX(1);
    }
}

} // namespace corvane
