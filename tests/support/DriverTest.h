#pragma once

#include "drive/engine/Driver.h"
#include "drive/engine/Scenario.h"
#include "platform/data/Text.h"
#include "support/InterceptingTransport.h"

#include <gtest/gtest.h>

namespace corvane {

/// The whole game on its local server, in this process. Link corvane_driver.
/// It starts when it is first used, so set `settings` and `beforeLaunch` first.
class DriverTest : public testing::Test {
protected:
    /// Lines of a scenario: commands and @ directives.
    testing::AssertionResult play(const std::string& script) {
        try {
            Scenario(driver(), CORVANE_SCENARIOS).play(script, "script");
            return testing::AssertionSuccess();
        } catch (const std::runtime_error& error) {
            return testing::AssertionFailure() << error.what();
        }
    }

    Driver& driver() {
        if (!_driver)
            _driver.emplace(Driver::Options{.setup = {settings}, .prepare = [this](Platform& p) { prepare(p); }});
        return *_driver;
    }

    /// That of the present run: a restart brings a new one.
    InterceptingTransport& network() {
        return static_cast<InterceptingTransport&>(*driver().application().platform().http);
    }

    /// Whether some diagnostic line contains the text. Analytics and the browser are seen here too.
    bool logged(std::string_view part) const { return text::contains(log, part); }

    Settings settings;
    /// For tampering with the calls that the game makes as it starts.
    std::function<void(InterceptingTransport&)> beforeLaunch;
    std::string log;

private:
    void prepare(Platform& platform) {
        const auto interceptor = create<InterceptingTransport>(platform.http);
        platform.http = interceptor;
        platform.log = [this](std::string_view line) { log.append(line) += '\n'; };
        if (beforeLaunch)
            beforeLaunch(*interceptor);
    }

    std::optional<Driver> _driver;
};

} // namespace corvane
