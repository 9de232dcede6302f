/*
 * Passes a line to the current platform's log, or drops it without one.
 */
#include "platform/services/Log.h"

#include "platform/services/Platform.h"

namespace corvane {

void trace(std::string_view line) {
    if (Platform::exists() && Platform::current().log)
        Platform::current().log(line);
}

} // namespace corvane
