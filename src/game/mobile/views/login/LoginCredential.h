#pragma once

#include "platform/data/Credential.h"
#include "platform/events/Clock.h"
#include "platform/services/Platform.h"

namespace corvane {

/// The most that the login view takes, and so the most that a new password may have.
inline constexpr std::size_t MAX_PASSWORD_LENGTH = 60;
inline constexpr std::size_t MAX_NAME_LENGTH = 15;

/// The server's word that a name and a password do not go together.
inline constexpr const char* WRONG_LOGIN = "Invalid username/password";

/// A name or a password in the form in which it is sent to the server.
inline std::string loginCredential(std::string_view text) {
    const std::string& passPhrase = Platform::current().settings.loginPassPhrase;
    return credential::urlEncode(credential::encrypt(text, passPhrase, Clock::current().date()));
}

} // namespace corvane
