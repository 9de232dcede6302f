/*
 * Lists the crimes under category titles and commits the one tapped. onShow() clears the list and
 * requests it, and showCrimes() rebuilds it from the reply, restarting at lastY 0. Rows are graded
 * against the user record after every reply, since committing a crime can change what the player
 * is able to do next.
 */
#include "game/mobile/panels/CVSubPanelCrimes.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/TitleClip.h"
#include "game/mobile/views/actions/CrimeDisplayObject.h"

namespace corvane {
namespace {

constexpr double SPACE_ABOVE_TITLE = 35;
constexpr double ROW_OVERLAP = 10;

} // namespace

void CVSubPanelCrimes::construct() {
    CVPanel::construct();
    panelName = "CRIMES";
    addChild(_crimes.holder, "holder");
}

void CVSubPanelCrimes::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    removeCrimes();
    callWithLoading("Loading Crimes...", "Mobile.getCrimes", sessionID());
}

void CVSubPanelCrimes::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    // Runs before the reply is sorted out, so the rows already on screen follow the record even
    // when the crime was refused. New rows are graded separately in showCrimes().
    gradeCrimes();
    if (reply.methodCalled == "getCrimes")
        showCrimes(reply.params["crimes"]);
    else if (reply.methodCalled == "doCrime" && !showRefusal(reply, Judge::SuccessFirst))
        showResult(reply.params["crime"]);
}

void CVSubPanelCrimes::onHide() {
    CVPanel::onHide();
    removeCrimes();
}

void CVSubPanelCrimes::showCrimes(const Value& crimes) {
    removeCrimes();
    for (const Value& crime : sortedByNumber(crimes, "brave")) {
        const std::string category = crime["category"].toText();
        // A title is added whenever the category differs from that of the last row, and the empty
        // test keeps back() off an empty list. Crimes sorted as Theft, Theft, Fraud get titles
        // before the first and third; a Theft after the Fraud would get a second Theft title.
        if (_crimes.empty() || category != _crimes.back()->category)
            addTitle(category);
        addCrime(crime);
    }
    gradeCrimes();
    updatePanelHeight(lastY);
}

void CVSubPanelCrimes::addTitle(std::string_view category) {
    // The gap separates a title from the crimes above it, so the first title goes without.
    if (!_crimes.empty())
        lastY += SPACE_ABOVE_TITLE;
    const auto title = _crimes.holder->addChild(createWithSymbol<TitleClip>("CrimeTitle"));
    title->init(category);
    placeRow(*title);
}

void CVSubPanelCrimes::addCrime(const Value& crime) {
    const auto row = _crimes.add();
    row->init(crime);
    row->addEventListener(CrimeDisplayObject::EVENT_CRIME_COMMITTED,
                          callback(this, &CVSubPanelCrimes::commit, row->crimeID));
    placeRow(*row, ROW_OVERLAP);
}

void CVSubPanelCrimes::gradeCrimes() {
    for (const auto& row : _crimes)
        row->grade(*user);
}

void CVSubPanelCrimes::removeCrimes() {
    _crimes.clear();
    lastY = 0;
}

void CVSubPanelCrimes::commit(int crimeID) {
    callWithLoading("Committing Crime...", "Mobile.doCrime", sessionID(), crimeID);
}

void CVSubPanelCrimes::showResult(const Value& crime) {
    const std::string loot = crime["item"]["msg"].toText();
    // Loot is set off by a blank line and gets its full stop here: "You got away" with loot "You
    // found a knife" ends in "You found a knife." Without loot the result stands alone.
    showMessage(crime["result"].toText() + (loot.empty() ? "" : "\n\n" + loot + "."));
}

} // namespace corvane
