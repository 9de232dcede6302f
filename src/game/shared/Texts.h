#pragma once

#include <string>
#include <string_view>

namespace corvane {

class Value;

/// "$1,250,000"
std::string cashText(const Value& amount);
/// For where room is scarce: "$15,000", "$1.25mil".
std::string shortCashText(const Value& amount);

/// The server sends the double quotes of some texts as "&quot;".
std::string withQuotesRestored(std::string_view text);

} // namespace corvane
