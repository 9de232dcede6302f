#include "platform/services/MemorySecretStore.h"

#include "platform/services/Later.h"

namespace corvane {

void MemorySecretStore::read(const std::string& name, CallbackOf<const std::string&> onRead) {
    answerLater(this, std::move(onRead), available && secrets.contains(name) ? secrets.at(name) : std::string());
}

void MemorySecretStore::write(const std::string& name, const std::string& secret, CallbackOf<bool> onWritten) {
    if (available)
        secrets[name] = secret;
    answerLater(this, std::move(onWritten), available);
}

} // namespace corvane
