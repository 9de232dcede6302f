/*
 * Counts the open scopes on the app itself, so nested ones keep the mark until the last has
 * closed.
 */
#include "game/mobile/CallsByItself.h"

#include "game/mobile/CorvaneApp.h"

namespace corvane {

CallsByItself::CallsByItself(CorvaneApp& app) : _app(app) {
    ++_app._callsByItself;
}

CallsByItself::~CallsByItself() {
    --_app._callsByItself;
}

bool CallsByItself::areMadeNow(const CorvaneApp& app) {
    return app._callsByItself > 0;
}

} // namespace corvane
