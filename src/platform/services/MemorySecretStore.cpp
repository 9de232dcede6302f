/*
 * Runs an operation at once while unlocked, and queues it as a callback while locked; unlock() and
 * cancelPrompt() then run the queue in order. A queued operation looks at `available` when it
 * runs, not when it was asked for.
 */
#include "platform/services/MemorySecretStore.h"

#include "platform/services/Later.h"

#include <utility>

namespace corvane {

void MemorySecretStore::read(const std::string& name, CallbackOf<const std::string&> onRead) {
    whenUnlocked(callback(this, &MemorySecretStore::readNow, name, std::move(onRead)));
}

void MemorySecretStore::write(const std::string& name, const std::string& secret, CallbackOf<bool> onWritten) {
    whenUnlocked(callback(this, &MemorySecretStore::writeNow, name, secret, std::move(onWritten)));
}

void MemorySecretStore::remove(const std::string& name) {
    whenUnlocked(callback(this, &MemorySecretStore::removeNow, name), false);
}

void MemorySecretStore::unlock() {
    _locked = false;
    doWaiting();
}

void MemorySecretStore::cancelPrompt() {
    // With `available` off for the moment, queued reads find nothing, queued writes report false
    // and queued removals do nothing, just as without a keyring.
    const bool wasAvailable = std::exchange(available, false);
    doWaiting();
    available = wasAvailable;
}

void MemorySecretStore::doWaiting() {
    // The queue is emptied before the first operation runs, so promptIsOpen() is already false by
    // then.
    for (const Callback& operation : std::exchange(_waiting, {}))
        operation();
}

void MemorySecretStore::whenUnlocked(Callback operation, bool prompts) {
    if (!_locked)
        operation();
    else if (prompts || promptIsOpen())
        _waiting.push_back(std::move(operation));
}

void MemorySecretStore::readNow(const std::string& name, const CallbackOf<const std::string&>& onRead) {
    answerLater(this, onRead, available && secrets.contains(name) ? secrets.at(name) : std::string());
}

void MemorySecretStore::writeNow(const std::string& name, const std::string& secret,
                                 const CallbackOf<bool>& onWritten) {
    if (available)
        secrets[name] = secret;
    answerLater(this, onWritten, available);
}

void MemorySecretStore::removeNow(const std::string& name) {
    if (available)
        secrets.erase(name);
}

} // namespace corvane
