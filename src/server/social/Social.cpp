#include "server/Areas.h"
#include "server/social/Schema.h"

namespace corvane::server {

Area socialArea() {
    return {.name = "social", .schema = {SOCIAL_SCHEMA}};
}

} // namespace corvane::server
