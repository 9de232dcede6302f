/*
 * Checks an address before launch() gets it, so others than web addresses go no further.
 */
#include "platform/services/Browser.h"

#include "platform/services/Url.h"

namespace corvane {

bool Browser::open(const std::string& url) {
    return url::isWebAddress(url) && launch(url);
}

} // namespace corvane
