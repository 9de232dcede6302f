#pragma once

#include <string>
#include <string_view>

namespace corvane::url {

/// For a whole address: escapes all but letters, digits and @ ; / ? : & = + $ , - _ . ! ~ * ' ( ) #
std::string escapeWhole(std::string_view address);
/// Undoes escapeWhole(). Sequences for @ ; / ? : & = + $ , # stay as they are, and so do broken ones.
std::string unescapeWhole(std::string_view address);

/// It is http or https, and names a host.
bool isWebAddress(std::string_view address);
/// It is a web address on this machine.
bool isLoopback(std::string_view address);
/// It is https, or http to this machine: what is sent there cannot be read on the way.
bool isConfidential(std::string_view address);
/// "host:port" of a web address, in lower case and with the scheme's port if it names none; empty for what is no web
/// address. It leaves out the path, the query and any user name or password, so it can be shown where they may not.
std::string hostAndPort(std::string_view address);

} // namespace corvane::url
