#pragma once

#include "platform/events/EventDispatcher.h"

#include <set>
#include <string>

namespace corvane {

class AMFCallEvent;
class AMFLoaderEvent;
class CVLoadingOverlay;
class CorvaneApp;
class Sprite;
class View;

/// The loading overlay, and who holds it: the calls made under it, or a screen that has nothing to show until a call
/// of its own succeeds. It goes when the last of them lets go, so that it never stays for good.
///
/// - It is raised for the call that goes out next in the same turn. Any call made while it is up holds it too, but a
///   call that the client makes by itself (see CallsByItself), which cannot raise it either.
/// - One raised for a call that was dropped waits for the call that was awaited instead (see holdFor). One raised for a
///   call that never went out goes when a call ends and none holds it.
/// - A screen that stands by has it while that screen is the active view and nothing else wants the screen: it gives
///   way to calls, messages and questions, and comes back when they have gone.
/// - A reply that the player does not wait for, such as that of a call that the client made by itself, takes away no
///   overlay that other calls hold: the player still waits for those.
class LoadingOverlay : public EventDispatcher {
public:
    /// After it has gone, for whatever reason.
    static constexpr EventType<> HIDDEN{"loadingHidden"};
    /// It lets go of a call that has ended after every other listener, so that a call made on the reply takes the
    /// overlay over from the call that it answers. Whoever needs the overlay's verdict listens later still.
    static constexpr int LETS_GO_OF_CALLS = -1000;

    /// The app owns the overlay, and so outlives it.
    explicit LoadingOverlay(CorvaneApp& app) : _app(app) {}

    /// Does nothing for a call that the client makes by itself.
    void show(std::string_view message);
    /// Does nothing when asked for on a reply that the player does not wait for, while other calls hold it.
    void hide();
    bool isUp() const { return _shownFor != Holder::Nothing; }
    /// An overlay raised for a call that was not sent, since the same call was awaited already, waits for that one.
    void holdFor(const std::string& requestID);
    /// Whether the call holds the overlay: the player waits for it.
    bool isHeldBy(const std::string& requestID) const { return _calls.contains(requestID); }
    /// Whether the player waits under it for a call, and so keys wait as taps do. A screen that stands by beneath keeps
    /// them, so that the player can always leave it.
    bool waitsForCall() const { return !_calls.empty() && !screenIsFree(); }

    void standBy(const View& screen, std::string message);
    void endStandBy(const View& screen);
    /// The screen that the overlay is up for, when it is up for no call.
    const View* standingBy() const;
    /// A view or modal comes or goes.
    void onScreenChanged();

protected:
    void construct() override;

private:
    enum class Holder { Nothing, Calls, Screen };

    void draw(std::string_view message);
    void takeDown();
    bool endsTheWait(const AMFLoaderEvent& reply) const;
    void endRaise() { _raised = false; }
    void onSent(const AMFCallEvent& event);
    void onEnded(const AMFCallEvent& event);
    void settle();
    bool screenIsFree() const;

    CorvaneApp& _app;
    Ref<Sprite> _dim;
    Ref<CVLoadingOverlay> _box;
    Holder _shownFor = Holder::Nothing;
    /// Shown for a call that has not gone out yet.
    bool _raised = false;
    /// The calls that hold it, by request id.
    std::set<std::string> _calls;
    Weak<const View> _standingScreen;
    std::string _standByMessage;
};

} // namespace corvane
