/*
 * Shows crimes by rising `brave`, under category titles, and sends off the one the player picks.
 * The list is requested by onShow() and built by showCrimes(); after that, userUpdated() grades
 * the existing rows whenever the user record changes. The reply to a committed crime only brings
 * up a message.
 */
#include "game/mobile/panels/content/CrimePanel.h"

#include "framework/components/swipepane/SwipePaneScroll.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/TitleClip.h"
#include "game/mobile/data/UserObject.h"
#include "game/mobile/panels/CVPanel.h"
#include "game/mobile/views/actions/CrimeDisplayObject.h"

namespace corvane {
namespace {

template <class Clip>
Ref<Clip> append(Sprite& holder, const Ref<Clip>& clip) {
    // The height is read before the clip is added, so the clip lands just below what is already
    // there.
    clip->setY(holder.height());
    return holder.addChild(clip);
}

} // namespace

std::string CrimePanel::className() const {
    return CVPanel::keyOf("CrimePanel");
}

void CrimePanel::init(const Ref<CorvaneApp>& app) {
    CorvaneContentPanel::init(app);
    _swipePane = addScrollPane(height());
}

void CrimePanel::onShow() {
    CorvaneContentPanel::onShow();
    // An empty list counts as not loaded, so the next show asks again.
    if (_crimes.empty())
        callWithLoading("Loading Crimes...", "Mobile.getCrimes");
}

void CrimePanel::onAMFData(const AMFLoaderEvent& reply) {
    if (reply.methodCalled == "getCrimes")
        showCrimes(reply.params["crimes"]);
    else if (reply.methodCalled == "doCrime")
        showOutcome(reply);
}

void CrimePanel::userUpdated() {
    for (const auto& row : _crimes)
        row->grade(*user);
}

void CrimePanel::showCrimes(const Value& crimes) {
    _swipePane->removeAllClips();
    _crimes.clear();
    const auto holder = create<Sprite>();
    for (const Value& crime : sortedByNumber(crimes, "brave")) {
        const auto row = create<CrimeDisplayObject>();
        row->init(crime);
        row->addEventListener(CrimeDisplayObject::EVENT_CRIME_COMMITTED,
                              callback(this, &CrimePanel::commit, row->crimeID));
        // A title goes in wherever the category differs from the row before. Rows are sorted by
        // `brave`, not by category, so A, B, A gets three titles. The check for an empty list must
        // come first, as back() needs an element.
        if (_crimes.empty() || row->category != _crimes.back()->category)
            append(*holder, createWithSymbol<TitleClip>("CrimeTitle"))->init(row->category);
        _crimes.push_back(append(*holder, row));
    }
    _swipePane->addClip(holder);
    // New rows are graded at once instead of waiting for the next change of the user.
    userUpdated();
}

void CrimePanel::commit(int crimeID) {
    callWithLoading("Committing Crime...", "Mobile.doCrime", user->sessionID, crimeID);
}

} // namespace corvane
