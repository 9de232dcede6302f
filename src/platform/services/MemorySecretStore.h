#pragma once

#include "platform/services/SecretStore.h"

#include <map>

namespace corvane {

/// Secrets that go when the program ends, for runs that must leave the user's keyring alone. It answers from the clock.
class MemorySecretStore : public SecretStore {
public:
    void read(const std::string& name, CallbackOf<const std::string&> onRead) override;
    void write(const std::string& name, const std::string& secret, CallbackOf<bool> onWritten) override;
    void remove(const std::string& name) override {
        if (available)
            secrets.erase(name);
    }

    std::map<std::string, std::string> secrets;
    /// Off, it behaves as a machine without a keyring does.
    bool available = true;
};

} // namespace corvane
