#pragma once

#include "platform/events/Object.h"

#include <string>

namespace corvane {

/// The system's web browser.
class Browser : public Object {
public:
    /// False when it is refused: players write some of these addresses, so only http and https ones are opened.
    bool open(const std::string& url);

protected:
    virtual bool launch(const std::string& url) = 0;
};

} // namespace corvane
