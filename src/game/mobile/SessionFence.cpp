#include "game/mobile/SessionFence.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"

#include <algorithm>

namespace corvane {
namespace {

/// Before the call monitor too, which would take back the message that such a call failed: for the player, it did.
constexpr int FIRST_OF_ALL = 2000;

/// The steps of getting in, a registration too. Until a player is loaded, a load of the record is the last of them.
bool signsIn(std::string_view method) {
    constexpr std::string_view STEPS[] = {"Mobile.init", "Mobile.register", "Mobile.facebookLogin",
                                          "Mobile.facebookRegister", CorvaneApp::LOAD_USER};
    return std::ranges::count(STEPS, method) > 0;
}

} // namespace

void SessionFence::construct() {
    AMFLoader& loader = *_app.amfLoader;
    loader.addEventListener(AMFCallEvent::CALL_SENT, this, &SessionFence::onSent);
    loader.addEventListener(AMFCallEvent::CALL_FAILED, this, &SessionFence::onFailed);
    loader.addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &SessionFence::onReply, FIRST_OF_ALL);
}

void SessionFence::onSent(const AMFCallEvent& event) {
    const std::string& requestID = event.request->requestID;
    // The id of a call that has timed out can be drawn again.
    _abandoned.erase(requestID);
    if (_app.userLoaded) {
        _unanswered.insert(requestID);
    } else if (signsIn(event.request->method)) {
        // Whichever way in the player took last is the one they wait for.
        abandonSignIn();
        _signIn = requestID;
    }
}

// The player is told of it, and may now try another way in or another name.
void SessionFence::onFailed(const AMFCallEvent& event) {
    if (event.request->requestID == _signIn)
        abandonSignIn();
}

void SessionFence::abandonSignIn() {
    if (!_signIn.empty())
        _abandoned.insert(std::exchange(_signIn, {}));
}

void SessionFence::onReply(AMFLoaderEvent& reply) {
    _unanswered.erase(reply.requestID);
    if (reply.requestID == _signIn)
        _signIn.clear();
    if (_abandoned.erase(reply.requestID))
        reply.stopImmediately();
}

} // namespace corvane
