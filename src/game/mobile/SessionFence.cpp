#include "game/mobile/SessionFence.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"

namespace corvane {
namespace {

constexpr int BEFORE_THE_APP = 500;

} // namespace

void SessionFence::construct() {
    _app.amfLoader->addEventListener(AMFCallEvent::CALL_SENT, this, &SessionFence::onSent);
    _app.amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &SessionFence::onReply, BEFORE_THE_APP);
}

void SessionFence::onSent(const AMFCallEvent& event) {
    // The id of a call that has timed out can be drawn again.
    _abandoned.erase(event.request->requestID);
    if (_app.userLoaded)
        _unanswered.insert(event.request->requestID);
}

void SessionFence::onReply(AMFLoaderEvent& reply) {
    _unanswered.erase(reply.requestID);
    if (_abandoned.erase(reply.requestID))
        reply.stopImmediately();
}

} // namespace corvane
