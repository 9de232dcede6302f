#pragma once

#include "platform/events/Callback.h"

#include <string>

namespace corvane {

/// Small secrets under a key that the operating system holds. Without a keyring, writes fail and reads find nothing.
///
/// Operations take effect in the order they were asked for, and answer later: the keyring may have to be unlocked.
class SecretStore : public Object {
public:
    /// Gives the empty text when there is no such secret.
    virtual void read(const std::string& name, CallbackOf<const std::string&> onRead) = 0;
    /// Tells whether the secret was kept.
    virtual void write(const std::string& name, const std::string& secret, CallbackOf<bool> onWritten) = 0;
    /// Never asks for the keyring to be unlocked: a locked one keeps the secret, unless an operation before this one
    /// has it unlocked.
    virtual void remove(const std::string& name) = 0;
};

} // namespace corvane
