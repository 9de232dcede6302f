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

} // namespace corvane::url
