#pragma once

#include "platform/display/art/SymbolNode.h"

namespace corvane {

/// Splits an SVG file into the named children, live texts and plain drawings of a symbol. ARCHITECTURE.md has the
/// rules.
SymbolNode readSvgSymbol(std::string_view svg);

} // namespace corvane
