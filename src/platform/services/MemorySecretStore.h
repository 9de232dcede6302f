#pragma once

#include "platform/services/SecretStore.h"

#include <map>
#include <vector>

namespace corvane {

/// Secrets that go when the program ends, for runs that must leave the user's keyring alone. It answers from the clock.
class MemorySecretStore : public SecretStore {
public:
    void read(const std::string& name, CallbackOf<const std::string&> onRead) override;
    void write(const std::string& name, const std::string& secret, CallbackOf<bool> onWritten) override;
    void remove(const std::string& name) override;

    /// Until `unlock()`, a read or a write opens the unlock prompt, and it and whatever follows waits behind it. A
    /// delete asked for while no prompt is open does nothing.
    void lock() { _locked = true; }
    /// Does what waited, in the order it was asked for.
    void unlock();
    /// The program that asked ended with the prompt open: what waited is never done.
    void dropWaiting() { _waiting.clear(); }
    /// The user dismisses the prompt: what waited fails, and the keyring stays locked.
    void cancelPrompt();
    bool promptIsOpen() const { return !_waiting.empty(); }

    std::map<std::string, std::string> secrets;
    /// Off, it behaves as a machine without a keyring does.
    bool available = true;

private:
    void whenUnlocked(Callback operation, bool prompts = true);
    void doWaiting();
    void readNow(const std::string& name, const CallbackOf<const std::string&>& onRead);
    void writeNow(const std::string& name, const std::string& secret, const CallbackOf<bool>& onWritten);
    void removeNow(const std::string& name);

    bool _locked = false;
    std::vector<Callback> _waiting;
};

} // namespace corvane
