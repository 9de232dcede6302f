#include "game/mobile/RecordCheck.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CallKinds.h"
#include "game/mobile/CorvaneApp.h"
#include "platform/events/Clock.h"

namespace corvane {

void RecordCheck::construct() {
    AMFLoader& loader = *_app.amfLoader;
    loader.addEventListener(AMFCallEvent::CALL_FAILED, this, &RecordCheck::onFailed);
    loader.addEventListener(AMFCallEvent::CALL_ENDED, this, &RecordCheck::onEnded);
    loader.addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &RecordCheck::onReply);
}

// Not at once: the failure is still being told to the player.
void RecordCheck::onFailed(const AMFCallEvent& event) {
    if (event.request->requestID == _checkID) {
        _checkID.clear();
        _due = true;
        _retryTimer.start(callback(this, &RecordCheck::check));
    } else if (_app.userLoaded && !fetchesList(event.request->method)) {
        _due = true;
        _heardSinceFailure = false;
        Clock::current().after(0, callback(this, &RecordCheck::check));
    }
}

// Only a check that was answered is still out when it ends.
void RecordCheck::onEnded(const AMFCallEvent& event) {
    if (event.request->requestID != _checkID)
        return;
    _checkID.clear();
    // Another action failed while the record was on its way, or the record may be older than the action.
    if (_due || !_checkIsSure) {
        _due = true;
        Clock::current().after(0, callback(this, &RecordCheck::check));
    } else {
        dispatchEvent(RECORD_IS_SURE);
    }
}

void RecordCheck::check() {
    if (!_app.userLoaded)
        _due = false;
    if (!_due || !_checkID.empty())
        return;
    _due = false;
    _retryTimer.stop();
    _checkIsSure = _heardSinceFailure;
    _checkID = _app.updateUser()->requestID;
}

} // namespace corvane
