#pragma once

#include "framework/mobile/core/MobileApplicationSettingsFile.h"
#include "game/mobile/views/login/Login.h"
#include "platform/events/Callback.h"

namespace corvane {

/// The login that a player asked this device to keep: the name in a settings file, the password in the keyring.
class RememberedLogin : public Object {
public:
    using Receiver = CallbackOf<const Login&>;

    /// The empty `directory` is the application's storage.
    explicit RememberedLogin(std::string directory) : _file(std::move(directory)) {}

    /// The receiver hears of a remembered name, with its password when one is kept, and perhaps later: a keyring
    /// may have to be unlocked. What cannot be read counts as nothing.
    void read(Receiver receiver);
    void write(const Login& login);
    /// Forgets the name too. A password that the keyring may hold is to be deleted all the same.
    void forget();
    /// Keeps the name with an empty password, so that no start signs anybody in, or reads the keyring, until the
    /// player is remembered again.
    void forgetPassword();

protected:
    void construct() override;

private:
    Value readFile() const;
    void deletePassword(const std::string& nameToKeep);
    void markSignedOut(const std::string& name);
    /// The keyring has a delete to do, which may not have been done.
    static bool owesDelete(const Value& record);
    /// Only a record that was never written, or was emptied with nothing owed, vouches for an empty keyring.
    static bool mayHoldPassword(const Value& record);
    void onPasswordWritten(bool kept, const std::string& name, bool keyringMayHoldOne, unsigned change);
    void onPasswordRead(const std::string& secret, const std::string& name, const Receiver& receiver);

    MobileApplicationSettingsFile _file;
    /// Counts the writes, forgets and sign-outs, so that an answer from the keyring that a later one overtook is
    /// passed over.
    unsigned _changes = 0;
};

} // namespace corvane
