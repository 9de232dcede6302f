#pragma once

#include "platform/events/Clock.h"

namespace corvane {

/// Gives an answer that is known already, but only after the present event has been handled.
template <class Parameter, class Answer>
void answerLater(Object* service, CallbackOf<Parameter> handler, Answer answer) {
    Clock::current().after(0, callback(service, [handler, answer](Object&) { handler(answer); }));
}

} // namespace corvane
