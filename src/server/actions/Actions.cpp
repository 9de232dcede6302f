// What players do to get ahead.

#include "server/Areas.h"
#include "server/actions/Methods.h"

namespace corvane::server {

Area actionsArea() {
    return {.name = "actions", .methods = crimeMethods()};
}

} // namespace corvane::server
