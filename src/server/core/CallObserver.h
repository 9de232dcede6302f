#pragma once

#include "platform/data/Remoting.h"
#include "server/core/Area.h"

namespace corvane::server {

/// Looks on as calls are answered, to audit them. It is called on the server's threads, and must not throw.
class CallObserver {
public:
    virtual ~CallObserver() = default;

    /// What time has brought about is settled, and the handler comes next. Left out for a caller who is turned away.
    virtual void beforeHandler(Call& call, const Method& method, Handler::Arguments arguments) = 0;
    /// The call has succeeded or been undone, and is about to be committed.
    virtual void afterHandler(Call& call, bool succeeded) = 0;
    /// For every request, also one that names no method.
    virtual void onAnswer(const remoting::Request& request, const remoting::Reply& reply) = 0;
};

} // namespace corvane::server
