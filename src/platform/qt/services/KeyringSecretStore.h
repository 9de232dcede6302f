#pragma once

#include "platform/services/SecretStore.h"

class QObject;
class QThread;

namespace corvane {

/// Keeps secrets in the system's keyring, and nowhere else.
///
/// Finding the keyring can block for seconds, so it is done on a thread that starts with the first use.
class KeyringSecretStore final : public SecretStore {
public:
    /// `scope` keeps the secrets of different data directories apart.
    explicit KeyringSecretStore(std::string scope);
    ~KeyringSecretStore() override;

    void read(const std::string& name, CallbackOf<const std::string&> onRead) override;
    void write(const std::string& name, const std::string& secret, CallbackOf<bool> onWritten) override;
    void remove(const std::string& name) override;

private:
    template <class Job, class Prepare, class Answer>
    void run(const std::string& name, Prepare prepare, Answer answer);

    std::string _scope;
    std::unique_ptr<QThread> _thread;
    QObject* _worker = nullptr; ///< Lives on the thread, and ends with it.
};

} // namespace corvane
