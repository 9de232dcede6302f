#pragma once

#include <string>
#include <string_view>

/// The form in which names, passwords and player ids travel: Base64 of an 8-byte nonce followed by the text under
/// AES-256 in counter mode, keyed by a pass phrase that client and server share. It hides a text from a glance only;
/// HTTPS is what keeps it secret.
namespace corvane::credential {

/// `epochMilliseconds` is the present moment, which becomes the nonce.
std::string encrypt(std::string_view text, std::string_view passPhrase, double epochMilliseconds);
/// Throws DecodeError for what is not in this form. A wrong pass phrase cannot be noticed: it gives a wrong text.
std::string decrypt(std::string_view message, std::string_view passPhrase);

/// Writes every byte but letters, digits and "-_.~" as %XX.
std::string urlEncode(std::string_view text);
/// Throws DecodeError.
std::string urlDecode(std::string_view text);

} // namespace corvane::credential
