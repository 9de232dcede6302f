/*
 * Plays the scenarios in rounds and spoils replies on their way to the app, until nothing is left
 * to do or a round brings nothing new. While a script is followed, the transport hands the replies
 * to calls to onReply, which either sends spoiled copies ahead through an Asker while the real
 * reply waits, or changes the reply itself. _spoiled remembers methods and _jobsDone single
 * deliveries; both outlive the trial of a round and decide whether a script is played again.
 */
#include "stress/engine/OddReplies.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/views/login/ViewLoginCorvane.h"
#include "stress/engine/Fault.h"
#include "stress/engine/Monkey.h"
#include "stress/engine/Oddities.h"

#include <algorithm>

namespace corvane::stress {
namespace {

constexpr std::size_t SAMPLED_ODDITIES = 4;
constexpr int RANDOM_MIXES = 20;
constexpr int INPUTS_AFTERWARDS = 25;

/// Hands replies to a call that goes on waiting for its real one. After each it closes what that reply has opened and
/// opens what it has closed, so that the next one too finds the screen that asked.
class Asker {
public:
    // Has to be made before the first spoiled reply goes out, since bringScreenBack returns to the
    // view and modal of this moment.
    Asker(Trial& trial, const std::string& requestId) : _trial(trial), _app(trial.app()) {
        for (const auto& request : _app.amfLoader->awaitedCalls())
            if (request->requestID == requestId)
                _request = request;
    }

    std::string name() const { return (_modal ? _modal : _view)->viewName(); }

    void deliver(const Value& envelope) {
        AMFLoaderEvent reply(AMFLoaderEvent::ON_DATA_LOADED, envelope);
        reply.setRequest(_request);
        _app.amfLoader->dispatchEvent(reply);
        _trial.driver().display().paint();
        bringScreenBack();
        _trial.watchdog().feed();
    }

private:
    // Works from the top down and then up again: a foreign modal is hidden, or popped off the
    // stack if one is still there, then the view is put back, and the asking modal goes on top
    // last. If no modal was open when the call was made out, _modal is null and whatever modal the
    // reply opened is closed.
    void bringScreenBack() {
        if (_app.activeModal() != _modal && _app.activeModal())
            _app.hideView(_app.activeModal());
        if (_app.activeModal() != _modal && _app.activeModal())
            _app.popStack();
        if (_app.activeView() != _view)
            _view == _app.view<ViewLoginCorvane>() ? _app.showLogin() : void(_app.showView(_view));
        if (_modal && _app.activeModal() != _modal)
            _app.showView(_modal);
    }

    Trial& _trial;
    CorvaneApp& _app;
    const Ref<View> _view = _app.activeView();
    const Ref<View> _modal = _app.activeModal();
    AMFLoader::Request _request;
};

} // namespace

void OddReplies::run() {
    for (const Script& script : Script::all()) {
        // What has been spoiled once is left alone in the next round, so each round gets further.
        for (bool isDone = !hasWorkIn(script); !isDone;) {
            const std::size_t before = _jobsDone.size();
            const bool keptOnTrack = play(script);
            // Looks for wanted methods that the script's record names and that are still
            // unspoiled. With A, B and C recorded, A and B wanted and A spoiled, {B, C} less {C}
            // leaves {B}, so one was missed.
            const bool missedNone = ((script.recordedMethods() - _spoiled) - (allMethods() - _methods)).empty();
            // A round without a new job ends the loop even if work is left, which keeps it from
            // going on for ever.
            isDone = _jobsDone.size() == before || !hasWorkIn(script) || (keptOnTrack && missedNone);
        }
    }
    say(std::to_string(_deliveries) + " odd replies to " + std::to_string(_spoiled.size()) + " of " +
        std::to_string(_methods.size()) + " methods; longest step " + numberToText(roundHalfUp(_longestStep * 1000)) +
        " ms");
    insist(_spoiled == _methods, "no reply was spoiled for " + textOf(_methods - _spoiled));
}

// With EveryPlace a method remains work after its first spoiled reply, since later replies can
// come on other screens or hold other places.
bool OddReplies::hasWorkIn(const Script& script) const {
    return std::ranges::any_of(script.recordedMethods(), [&](const std::string& method) {
        return _methods.contains(method) && (_manner == Manner::EveryPlace || !_spoiled.contains(method));
    });
}

bool OddReplies::play(const Script& script) {
    say("play " + script.name());
    const InterceptingTransport::Rule rule{.change = std::bind_front(&OddReplies::onReply, this)};
    Trial trial({script.settings(), [&](const HttpRequest& request) {
                     return _trial && request.kind == HttpRequest::Kind::Call ? rule : InterceptingTransport::Rule();
                 }});
    _trial = &trial;
    // Its first call was answered before there was a trial to speak of.
    if (_methods.contains(std::string(CorvaneApp::LOAD_APP)) && !_spoiled.contains(std::string(CorvaneApp::LOAD_APP)))
        trial.driver().restart();
    // One more input after the last spoiled reply is most likely one on what it has brought.
    int spare = 1;
    const bool keptOnTrack = script.follow(trial, [&] { return hasWorkIn(script) || spare-- > 0; });
    // From here on replies pass untouched, so the monkey and the last check deal with real ones.
    _trial = nullptr;

    if (_manner == Manner::Instead) {
        Monkey monkey(trial, _dice.between(0, 1'000'000'000));
        for (int input = 0; input < INPUTS_AFTERWARDS; ++input)
            monkey.act();
        monkey.findWayHome();
    }
    trial.checkWithWorld();
    _longestStep = std::max(_longestStep, trial.watchdog().longestWait());
    return keptOnTrack;
}

void OddReplies::onReply(const RecordedCall& call, HttpResponse& response) {
    if (!_trial || !response.succeeded() || !_methods.contains(_trial->audit().lastMethod))
        return;
    const std::string method = _trial->audit().lastMethod;
    const Value envelope = remoting::decodeReply(response.body).body;
    // The order counts: a refusal stops before the insert, so the method stays open for a later
    // success. isNew also enters the bare method name in _jobsDone, which is how run sees progress
    // when the reply itself is replaced.
    const bool isFirst = envelope["status"].truthy() && _spoiled.insert(method).second && isNew(method);
    try {
        if (_manner == Manner::EveryPlace || (_manner == Manner::Sample && isFirst))
            spoilAhead(call, method, envelope);
        else if (isFirst)
            response = call.responseWith(spoilInstead(method, envelope));
    } catch (const std::exception& error) {
        _trial->report(error.what());
    }
}

void OddReplies::spoilAhead(const RecordedCall& call, const std::string& method, const Value& envelope) {
    Asker asker(*_trial, call.requestId());
    const std::string subject = method + (envelope["status"].truthy() ? "" : " refused") + " on " + asker.name() + ": ";
    // The copy is made in a callback, so a job done before costs neither the copy nor a throw of
    // the dice.
    const auto deliver = [&](const std::string& job, const std::function<Value()>& spoil) {
        if (!isNew(subject + job))
            return;
        say("    " + subject + job);
        asker.deliver(spoil());
        ++_deliveries;
    };

    // Sample sends the first 4 oddities and 1 mix, so at most 5 copies. EveryPlace sends 11
    // oddities and 20 mixes, and then up to 11 more for each place.
    const auto oddities = _manner == Manner::Sample ? allOddities().first(SAMPLED_ODDITIES) : allOddities();
    for (const Oddity& oddity : oddities)
        deliver("all " + std::string(oddity.name), [&] { return spoiledThroughout(envelope, oddity); });
    for (int mix = 1; mix <= (_manner == Manner::Sample ? 1 : RANDOM_MIXES); ++mix)
        deliver("at random " + std::to_string(mix), [&] { return spoiledAtRandom(envelope, _dice); });
    if (_manner == Manner::Sample)
        return;
    // The dot at the end of the prefix matters: params.user as a whole is still spoiled for each
    // method, and just the places inside it are passed over.
    for (const std::string& place : placesIn(envelope)) {
        // Every reply carries the user record, and it is the app alone that reads it.
        if (place == "requestID" || (place.starts_with("params.user.") && !method.ends_with(".loadUser") &&
                                     !method.starts_with("BlockService.")))
            continue;
        for (const Oddity& oddity : oddities)
            deliver(place + ' ' + std::string(oddity.name), [&] { return spoiledAt(envelope, place, oddity); });
    }
}

Value OddReplies::spoilInstead(const std::string& method, const Value& envelope) {
    ++_deliveries;
    const Oddity& oddity = allOddities()[_dice.between(0, std::ssize(allOddities()) - 1)];
    const bool isAtRandom = _dice.chance(0.5);
    say("    " + method + ": " + (isAtRandom ? "at random" : "all " + std::string(oddity.name)));
    return isAtRandom ? spoiledAtRandom(envelope, _dice) : spoiledThroughout(envelope, oddity);
}

} // namespace corvane::stress
