/*
 * Adds --scale to the client's options and, once the command line has been read, builds a Driver
 * from them for `body`, whose result is the exit code.
 */
#include "drive/engine/DriverProgram.h"

#include "app/client/ClientOptions.h"
#include "app/common/CommandLine.h"
#include "platform/data/Number.h"
#include "platform/qt/services/QtPlatform.h"

#include <stdexcept>

namespace corvane {

int runWithDriver(CommandLine& commandLine, ClientOptions& options, int argumentCount, char** arguments,
                  const std::function<int(Driver&)>& body) {
    double scale = 1;
    options.addTo(commandLine);
    commandLine.addOption("--scale", "N", "paint N pixels to a stage unit", [&](const std::string& value) {
        scale = textToNumber(value);
        // Written as a negation so that NaN, which fails both comparisons, is refused too.
        if (!(scale >= 0.25 && scale <= 8))
            throw std::runtime_error("must be a number from 0.25 to 8");
    });
    return commandLine.run(argumentCount, arguments, [&] {
        // Comes before the driver, which creates the Qt application.
        if (!options.verbose)
            silenceQt();
        Driver driver({{options.settings(), options.dataDirectory, options.verbose}, scale});
        return body(driver);
    });
}

} // namespace corvane
