/*
 * Opens addresses in whatever program the desktop has for them.
 */
#pragma once

#include "platform/services/Browser.h"

namespace corvane {

class QtBrowser final : public Browser {
protected:
    bool launch(const std::string& url) override;
};

} // namespace corvane
