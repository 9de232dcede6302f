#include "framework/utils/Web.h"

#include "platform/services/Browser.h"
#include "platform/services/Platform.h"

namespace corvane {

// The system's browser chooses the window itself.
bool Web::openUrl(std::string_view address, std::string_view /*window*/) {
    return Platform::current().browser->open(std::string(address));
}

} // namespace corvane
