/*
 * Supplies the defaults of ServerOptions: a clock that keeps fractions of a second, and error
 * lines on stderr.
 */
#include "server/ServerOptions.h"

#include <chrono>
#include <cstdio>

namespace corvane::server {

double systemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void printError(const std::string& line) {
    std::fprintf(stderr, "server: %s\n", line.c_str());
}

} // namespace corvane::server
