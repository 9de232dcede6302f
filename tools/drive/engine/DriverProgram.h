#pragma once

#include "drive/engine/Driver.h"

namespace corvane {

class CommandLine;
struct ClientOptions;

/// Runs a program that takes the client's options and --scale, and gives `body` a driver made from them.
int runWithDriver(CommandLine& commandLine, ClientOptions& options, int argumentCount, char** arguments,
                  const std::function<int(Driver&)>& body);

} // namespace corvane
