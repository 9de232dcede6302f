#include "game/mobile/views/login/RememberedLogin.h"

#include "platform/services/Log.h"
#include "platform/services/Platform.h"
#include "platform/services/SecretStore.h"
#include "platform/services/Url.h"

#include <stdexcept>

namespace corvane {
namespace {

constexpr std::string_view RECORD = "init";

/// Each server has a secret of its own, or choosing another would send it the last one's password unasked.
std::string secretName() {
    const std::string& server = Platform::current().settings.serverAddress;
    // The local server has another port in every run.
    return url::isLoopback(server) ? "init.p" : "init.p " + server;
}

/// Between the name and the password in the keyring. No field takes a control character, so a password that an
/// earlier version kept alone cannot hold one.
constexpr char BINDING = '\n';

/// The keyring keeps the name with the password, so that a password goes out only under the name it was typed with.
std::string bound(const Login& login) {
    return login.name + BINDING + login.password;
}

/// A password that was kept alone counts for whichever name the file gives, as it always has.
std::string passwordFor(const std::string& name, const std::string& secret) {
    const std::size_t binding = secret.find(BINDING);
    if (binding == std::string::npos)
        return secret;
    return secret.substr(0, binding) == name ? secret.substr(binding + 1) : std::string();
}

} // namespace

// A delete does nothing while the keyring is locked or gone, and says nothing of it: gnome-keyring answers as if it
// had deleted. Unlike a read, a delete never asks for the keyring to be unlocked, so it stays owed and is asked again
// at every start until a player is remembered again, which replaces whatever the keyring held.
void RememberedLogin::construct() {
    if (owesDelete(readFile()))
        Platform::current().secrets->remove(secretName());
}

void RememberedLogin::read(Receiver receiver) {
    const Value record = readFile();
    const std::string name = record["u"].toText();
    if (name.empty())
        return;
    // The file has the last word when it keeps `p`: an earlier install left the password there, which the next write
    // takes out, or it is empty since a sign-out, or a sign-in that the keyring has not confirmed. The keyring is then
    // not asked, as it may still hold somebody's password.
    if (record.has("p"))
        return receiver({name, record["p"].toText()});
    Platform::current().secrets->read(secretName(), callback(this, &RememberedLogin::onPasswordRead, name, receiver));
}

void RememberedLogin::onPasswordRead(const std::string& secret, const std::string& name, const Receiver& receiver) {
    receiver({name, passwordFor(name, secret)});
}

void RememberedLogin::write(const Login& login) {
    const bool keyringMayHoldOne = mayHoldPassword(readFile());
    // The file names the player for the keyring only once the keyring has their password. Were the program to end
    // first (its unlock prompt still open), the next start would send this name with whatever password it held.
    markSignedOut(login.name);
    Platform::current().secrets->write(
        secretName(), bound(login),
        callback(this, &RememberedLogin::onPasswordWritten, login.name, keyringMayHoldOne, ++_changes));
}

void RememberedLogin::onPasswordWritten(bool kept, const std::string& name, bool keyringMayHoldOne, unsigned change) {
    // A sign-in or sign-out since has the last word, and the keyring may no longer hold this password.
    if (change != _changes)
        return;
    // A name without its password would only be filled in, and a player who asked to be remembered would not expect
    // that alone. A refused write leaves the keyring as it was, with any delete that it owed.
    if (kept)
        _file.saveData(RECORD, Value::record({{"u", name}}));
    else if (keyringMayHoldOne)
        markSignedOut("");
    else
        _file.saveData(RECORD, Value::record());
}

void RememberedLogin::forget() {
    ++_changes;
    // Touching the keyring may prompt for its password, which a player who never used it should be spared.
    if (mayHoldPassword(readFile()))
        deletePassword("");
}

void RememberedLogin::forgetPassword() {
    ++_changes;
    // Whatever the file holds, or if it cannot be read, the keyring may have a password that would sign the player in
    // again.
    deletePassword(readFile()["u"].toText());
}

// The file first: whatever becomes of the delete, the mark keeps the next start from signing in, and has it ask again.
void RememberedLogin::deletePassword(const std::string& nameToKeep) {
    markSignedOut(nameToKeep);
    Platform::current().secrets->remove(secretName());
}

void RememberedLogin::markSignedOut(const std::string& name) {
    _file.saveData(RECORD, Value::record({{"u", name}, {"p", ""}}));
}

bool RememberedLogin::owesDelete(const Value& record) {
    return record["p"] == Value("");
}

bool RememberedLogin::mayHoldPassword(const Value& record) {
    return record != Value::record();
}

Value RememberedLogin::readFile() const {
    try {
        return _file.loadData(RECORD);
    } catch (const std::runtime_error& error) {
        trace(std::string("the remembered login cannot be read: ") + error.what());
        return {};
    }
}

} // namespace corvane
