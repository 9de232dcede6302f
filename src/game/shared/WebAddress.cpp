/*
 * Puts the configured server address before a relative path, with a slash between them if the path
 * does not start with one.
 */
#include "game/shared/WebAddress.h"

#include "platform/services/Platform.h"
#include "platform/services/Url.h"

namespace corvane {

std::string webAddress(std::string_view path) {
    if (path.empty() || url::isWebAddress(path))
        return std::string(path);
    return Platform::current().settings.serverAddress + (path.starts_with('/') ? "" : "/") + std::string(path);
}

} // namespace corvane
