/*
 * Passes one overlay between calls and a standing screen. show() draws it and marks it as raised;
 * the next call sent in that turn, or holdFor(), uses up the mark and puts a request id in the
 * set. It comes down through takeDown() alone, when the last id has ended, on a hide() that is let
 * through, or when the standing screen loses it. takeDown() then has settle() run on the next
 * turn, which gives the overlay to a standing screen that is free.
 */
#include "game/mobile/LoadingOverlay.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CallsByItself.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/views/CVLoadingOverlay.h"
#include "platform/events/Clock.h"

namespace corvane {
namespace {

constexpr Fill DIM{.color = 0x000000, .alpha = 0.5};

/// Before anyone asks whether a call holds the overlay.
constexpr int BEFORE_ALL = 1000;

} // namespace

void LoadingOverlay::construct() {
    _dim = create<Sprite>();
    _box = create<CVLoadingOverlay>();
    _box->init(_app);
    AMFLoader& loader = *_app.amfLoader;
    loader.addEventListener(AMFCallEvent::CALL_SENT, this, &LoadingOverlay::onSent, BEFORE_ALL);
    loader.addEventListener(AMFCallEvent::CALL_ENDED, this, &LoadingOverlay::onEnded, LETS_GO_OF_CALLS);
}

// The call that it is raised for goes out in the same turn, or not at all. Nobody waits for the client's own calls.
void LoadingOverlay::show(std::string_view message) {
    if (CallsByItself::areMadeNow(_app))
        return;
    draw(message);
    _shownFor = Holder::Calls;
    _raised = true;
    // Without this the mark would last into later turns, and a call that the client makes by
    // itself could use it up and hold the overlay.
    Clock::current().after(0, callback(this, &LoadingOverlay::endRaise));
}

void LoadingOverlay::hide() {
    // With no reply in hand the overlay goes at once, even while calls hold it, and their ids are
    // forgotten.
    if (const AMFLoaderEvent* const reply = _app.amfLoader->replyInHand(); !reply || endsTheWait(*reply))
        takeDown();
}

// Once the session has ended, nothing that it had out is waited for.
bool LoadingOverlay::endsTheWait(const AMFLoaderEvent& reply) const {
    return !_app.userLoaded || _shownFor != Holder::Calls || _calls.empty() || _app.playerWaitsFor(reply.requestID);
}

void LoadingOverlay::takeDown() {
    _box->removeFromParent();
    _dim->removeFromParent();
    _shownFor = Holder::Nothing;
    _raised = false;
    // The state is reset before HIDDEN is sent, so a listener finds isUp() false and can call
    // show() without having it undone here.
    _calls.clear();
    onScreenChanged();
    dispatchEvent(HIDDEN);
}

void LoadingOverlay::draw(std::string_view message) {
    _dim->graphics().clear();
    _dim->graphics().drawRect({0, 0, _app.appWidth(), _app.appHeight()}, DIM);
    _box->setContent(message);
    _box->setScale(_app.appScale);
    _box->setPosition((_app.appWidth() - _box->width()) / 2, (_app.appHeight() - _box->height()) / 2);
    _app.addChild(_dim, "loadingScreenBG");
    _app.addChild(_box, "loadingScreen");
}

void LoadingOverlay::onSent(const AMFCallEvent& event) {
    // The first call sent uses up the mark, whatever call it is, so a second one in the same turn
    // has to qualify by not being the client's own.
    const bool raisedForIt = std::exchange(_raised, false);
    if (_shownFor == Holder::Calls && (raisedForIt || !CallsByItself::areMadeNow(_app)))
        _calls.insert(event.request->requestID);
}

void LoadingOverlay::holdFor(const std::string& requestID) {
    if (std::exchange(_raised, false) && _shownFor == Holder::Calls)
        _calls.insert(requestID);
}

void LoadingOverlay::onEnded(const AMFCallEvent& event) {
    _calls.erase(event.request->requestID);
    if (_shownFor == Holder::Calls && _calls.empty())
        takeDown();
}

void LoadingOverlay::standBy(const View& screen, std::string message) {
    _standingScreen = refTo(&screen);
    _standByMessage = std::move(message);
    settle();
}

void LoadingOverlay::endStandBy(const View& screen) {
    // A screen that leaves late must not end the wait of another that has stood by since.
    if (_standingScreen.lock().get() != &screen)
        return;
    // Forgotten before takeDown(), which would otherwise book a settle() for a screen that no
    // longer stands by.
    _standingScreen.reset();
    _standByMessage.clear();
    if (_shownFor == Holder::Screen)
        takeDown();
}

const View* LoadingOverlay::standingBy() const {
    return _shownFor == Holder::Screen ? _standingScreen.lock().get() : nullptr;
}

// Not at once: whoever closed a modal or hid the overlay may be about to show the next.
void LoadingOverlay::onScreenChanged() {
    if (!_standingScreen.expired())
        Clock::current().after(0, callback(this, &LoadingOverlay::settle));
}

void LoadingOverlay::settle() {
    // While calls hold the overlay neither branch applies, so a standing screen gets it only after
    // takeDown() has left it with nobody.
    if (_shownFor == Holder::Screen && !screenIsFree())
        return takeDown();
    if (_shownFor == Holder::Nothing && screenIsFree()) {
        draw(_standByMessage);
        _shownFor = Holder::Screen;
    }
}

bool LoadingOverlay::screenIsFree() const {
    const auto screen = _standingScreen.lock();
    return screen && screen == _app.activeView() && !_app.activeModal();
}

} // namespace corvane
